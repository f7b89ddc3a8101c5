#include "platform/physics/contact_solver.h"

#include <algorithm>

namespace {

constexpr int kImpactIterations = 2;    // on a sphere, rebound and friction do not disturb each other
constexpr int kRestingIterations = 12;  // enough to hold a row of balls on a slope

PhysicMaterial MaterialOf(const Contact& contact) {
    const PhysicMaterial& own = contact.ball->material;
    const PhysicMaterial& other = contact.other->material;
    if (!dynamic_cast<const RigidBody*>(contact.other)) return other;
    return {std::min(own.friction, other.friction), std::min(own.restitution, other.restitution)};
}

}  // namespace

void ContactSolver::ResolveImpact(const Contact& contact) {
    bodies_ = {contact.ball->body_.get(), contact.other->body_.get()};
    AddManifold(contact, *contact.other->body_, MaterialOf(contact).restitution);
    Solve(1, kImpactIterations);  // no force acts and nothing overlaps, so the duration has no effect
}

void ContactSolver::ResolveForces(std::span<RigidBody* const> balls, std::span<const Contact> contacts,
                                  double seconds) {
    bodies_.clear();
    for (RigidBody* ball : balls) bodies_.push_back(ball->body_.get());
    for (const Contact& contact : contacts) {
        const bool gives = std::ranges::find(balls, contact.other) != balls.end();
        AddManifold(contact, gives ? *contact.other->body_ : immovable_, 0);
    }
    Solve(seconds, kRestingIterations);
}

void ContactSolver::AddManifold(const Contact& contact, btRigidBody& other, double restitution) {
    btRigidBody& ball = *contact.ball->body_;
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, contact.normal, contact.gap);
    point.m_positionWorldOnA = ball.getCenterOfMassPosition() - contact.normal * contact.ball->Radius();
    point.m_positionWorldOnB = point.m_positionWorldOnA - contact.normal * contact.gap;
    point.m_combinedFriction = MaterialOf(contact).friction;
    point.m_combinedRestitution = restitution;
    manifolds_.emplace_back(&ball, &other, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT).addManifoldPoint(point);
}

void ContactSolver::Solve(double seconds, int iterations) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = iterations;
    settings.m_solverMode = 0;  // no warm start, and friction only along the slip: the same in every direction
    settings.m_restitutionVelocityThreshold = 0;
    settings.m_splitImpulsePenetrationThreshold = 0;  // undoing an overlap must never add speed

    manifoldAddresses_.clear();
    for (btPersistentManifold& manifold : manifolds_) manifoldAddresses_.push_back(&manifold);
    solver_.solveGroup(bodies_.data(), int(bodies_.size()), manifoldAddresses_.data(), int(manifolds_.size()), nullptr,
                       0, settings, nullptr, nullptr);
    manifolds_.clear();
}
