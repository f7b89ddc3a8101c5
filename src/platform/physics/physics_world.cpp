/*
 * Advances balls from one impact to the next instead of in equal slices, so that speed alone does
 * not carry a ball past a thin wall. Step first moves them through the impacts, then lets forces
 * change the velocities, which the next step turns into movement, and last tells the listeners.
 * The phases share touching_, the pairs in contact, and unreported_, the queue of those that are
 * new. Listeners run at the end because they may remove colliders, which would upset the loops
 * over balls_ and the lists in nearby_ that match it by index.
 */
#include "platform/physics/physics_world.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "platform/physics/cluster_impact.h"
#include "platform/physics/contact_solver.h"
#include "platform/physics/geometry.h"

namespace {

/// Units per second. A slower approach is leaning, not an impact; at zero a row of balls would rebound for ever.
constexpr double kMinImpactSpeed = 0.002;
/// Units. Surfaces this close carry each other's weight.
constexpr double kRestingGap = 1e-4;
/// A full break needs about a hundred. The rest of a step that runs out is dropped, so nothing passes through.
constexpr int kMaxImpactsPerStep = 600;
/// Of the distance travelled. A cast along a surface that it touches does not meet it.
constexpr double kMinCastApproach = 1e-5;

bool IsSolid(const Collider& collider) {
    return collider.enabled && !collider.isTrigger;
}

}  // namespace

struct PhysicsWorld::Impact {
    double time;
    Contact contact;
};

PhysicsWorld::PhysicsWorld() : solver_(std::make_unique<ContactSolver>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Their destructors would otherwise call Remove on a world that is gone.
    for (Collider* collider : colliders_) collider->world_ = nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ == this) return;
    collider.LeaveWorld();
    collider.world_ = this;
    colliders_.push_back(&collider);
    if (auto* ball = dynamic_cast<RigidBody*>(&collider)) balls_.push_back(ball);
    WakeAll();
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto involves = [&](const Pair& pair) { return pair.ball == &collider || pair.other == &collider; };
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
    std::erase(balls_, &collider);
    // Its touches are forgotten too, so once it is back in the world they count as new.
    std::erase_if(touching_, involves);
    std::erase_if(unreported_, involves);
    // Comes after the erasures, since a ball that is being destroyed must not be woken. The others
    // may have rested on what is gone.
    WakeAll();
}

void PhysicsWorld::WakeAll() {
    for (RigidBody* ball : balls_) ball->WakeUp();
}

void PhysicsWorld::Step(double seconds) {
    touchedBefore_ = touching_;
    // Pairs of a sleeping ball are carried over. Were they dropped and not found in this step, a
    // later one would report them as new.
    std::erase_if(touching_, [](const Pair& pair) { return !pair.ball->IsSleeping(); });
    for (RigidBody* ball : balls_) ball->RememberPose();

    MoveThroughImpacts(seconds);
    ApplyForces(seconds);
    ReportNewTouches();
}

void PhysicsWorld::MoveThroughImpacts(double seconds) {
    double speedLimit = FastestSpeed();
    FindNearby(speedLimit * seconds);
    for (int count = 0; count < kMaxImpactsPerStep; ++count) {
        const std::optional<Impact> impact = FirstImpact(seconds);
        if (!impact) return Move(seconds);

        Move(impact->time);
        seconds -= impact->time;
        NoteTouch({impact->contact.ball, impact->contact.other});
        if (!ShareImpact(*impact)) solver_->ResolveImpact(impact->contact);
        // The lists hold for speeds up to speedLimit. Once a ball leaves an impact faster than
        // that, they are built anew for the time left.
        if (const double fastest = FastestSpeed(); fastest > speedLimit) {
            speedLimit = fastest;
            FindNearby(speedLimit * seconds);
        }
    }
}

double PhysicsWorld::FastestSpeed() const {
    double fastest = 0;
    for (const RigidBody* ball : balls_) fastest = std::max(fastest, double(ball->body_->getLinearVelocity().length()));
    return fastest;
}

/// No ball outruns `travel` for the rest of the step, so two colliders that are further apart than twice that now
/// cannot meet before it ends, and the search for the next impact leaves them out.
void PhysicsWorld::FindNearby(double travel) {
    nearby_.resize(balls_.size());
    for (size_t index = 0; index < balls_.size(); ++index) {
        RigidBody* ball = balls_[index];
        // Cleared even for a ball that is not solid, which then keeps an empty list at its index.
        nearby_[index].clear();
        if (!IsSolid(*ball)) continue;
        for (Collider* other : colliders_) {
            // At 5 units per second with 0.01 seconds left, each may travel 0.05, so gaps up to
            // 0.1 count.
            if (other != ball && IsSolid(*other) && AreNear(*ball, *other, 2 * travel)) nearby_[index].push_back(other);
        }
    }
}

/// Wakes a ball that is struck and, when it is hit hard in a cluster, spreads the blow and answers true.
bool PhysicsWorld::ShareImpact(const Impact& impact) {
    auto* struck = dynamic_cast<RigidBody*>(impact.contact.other);
    if (!struck) return false;
    struck->WakeUp();
    const QVector3D closing = struck->Velocity() - impact.contact.ball->Velocity();
    // The normal points to the striker. If it is (1, 0, 0), the striker moves at -6 along x and
    // the struck ball rests, the speed is 6.
    const float speed = QVector3D::dotProduct(closing, geometry::ToQt(impact.contact.normal));
    if (speed < ClusterImpact::kMinSpeed || struck->IsKinematic()) return false;

    ClusterImpact cluster(*struck, balls_);
    if (!cluster.IsCluster()) return false;
    for (const auto& [first, second] : cluster.Resolve(speed)) NoteTouch({first, second});
    return true;
}

std::optional<PhysicsWorld::Impact> PhysicsWorld::FirstImpact(double within) const {
    std::optional<Impact> first;
    for (size_t index = 0; index < balls_.size(); ++index) {
        RigidBody* ball = balls_[index];
        const btRigidBody& own = *ball->body_;
        const double speed = own.getLinearVelocity().length();
        // Of two balls closing at more than 0.002, at least one moves faster than 0.001, and that
        // one finds the impact.
        if (!IsSolid(*ball) || speed <= kMinImpactSpeed / 2) continue;

        for (Collider* other : nearby_[index]) {
            // Of two balls that close in, the faster one covers at least half the way and finds the other.
            if (!AreNear(*ball, *other, 2 * speed * within)) continue;
            // Sweeps in the other's frame: it is held still and the ball gets the relative
            // velocity.
            const auto touch = geometry::Sweep(
                other->shape_, other->body_->getWorldTransform(), own.getCenterOfMassPosition(), ball->Radius(),
                own.getLinearVelocity() - other->body_->getLinearVelocity(), within, kMinImpactSpeed);
            // Of impacts at the same time the first found is kept, and the next round looks for
            // the others again.
            if (!touch || (first && touch->time >= first->time)) continue;
            first = Impact{touch->time, {ball, other, touch->normal}};
            within = touch->time;
        }
    }
    return first;
}

void PhysicsWorld::Move(double seconds) {
    if (seconds <= 0) return;
    for (RigidBody* ball : balls_) {
        if (!ball->IsSimulated()) continue;
        btTransform moved;
        ball->body_->predictIntegratedTransform(seconds, moved);
        ball->body_->setWorldTransform(moved);
    }
}

void PhysicsWorld::ApplyForces(double seconds) {
    simulated_.clear();
    restingContacts_.clear();
    for (RigidBody* ball : balls_) {
        if (!ball->IsSimulated()) continue;
        if (ball->UsesGravity()) ball->body_->applyCentralForce({0, -gravity * ball->Mass(), 0});
        if (IsSolid(*ball)) FindRestingContacts(*ball);
        // Added only after its own search, since FindRestingContacts takes the balls in this list
        // as those that came before.
        simulated_.push_back(ball);
    }
    if (simulated_.empty()) return;

    solver_->ResolveForces(simulated_, restingContacts_, seconds);
    for (RigidBody* ball : simulated_) {
        ball->body_->clearForces();
        ball->LimitSpin();
        ball->SleepWhenStill(seconds);
    }
}

void PhysicsWorld::FindRestingContacts(RigidBody& ball) {
    for (Collider* other : colliders_) {
        // Triggers pass here, though not in the impact search, so they are noticed by where a ball
        // stands after it has moved.
        if (other == &ball || !other->enabled || !AreNear(ball, *other, 0)) continue;
        const bool foundFromOtherSide = std::ranges::find(simulated_, other) != simulated_.end();
        // Two solid balls that rest on each other must give one contact, not two.
        if (foundFromOtherSide) continue;

        const auto [distance, normal] =
            geometry::Separate(other->shape_, other->body_->getWorldTransform(), ball.body_->getCenterOfMassPosition());
        const double gap = distance - ball.Radius();
        if (gap > kRestingGap) continue;

        const double approach = normal.dot(other->body_->getLinearVelocity() - ball.body_->getLinearVelocity());
        const bool aboutToRebound = !other->isTrigger && approach > kMinImpactSpeed;
        // Forces are resolved without restitution, which would swallow the bounce. It is left for
        // the next step to find as an impact.
        if (aboutToRebound) continue;

        NoteTouch({&ball, other});
        // A gap of 0.00005 is passed on as 0, so the surface holds the ball at once.
        if (!other->isTrigger) restingContacts_.push_back({&ball, other, normal, std::min(gap, 0.0)});
    }
}

bool PhysicsWorld::AreNear(const RigidBody& ball, const Collider& other, double reach) const {
    const btVector3 apart = (ball.body_->getCenterOfMassPosition() - other.body_->getCenterOfMassPosition()).absolute();
    const btVector3 clearance = apart - geometry::ToBullet(other.halfBounds_);
    // A gap along one axis is enough to keep them apart. With centres 3 apart along x, half bounds
    // of 1 and a radius of 0.5, the clearance of 2 rules the pair out at no reach.
    return std::max({clearance.x(), clearance.y(), clearance.z()}) <= ball.Radius() + reach + kRestingGap;
}

void PhysicsWorld::NoteTouch(Pair pair) {
    const auto isSame = [&](const Pair& known) {
        return known == pair || (known.ball == pair.other && known.other == pair.ball);
    };
    if (std::ranges::any_of(touching_, isSame)) return;
    touching_.push_back(pair);
    if (std::ranges::none_of(touchedBefore_, isSame)) unreported_.push_back(pair);
}

// A listener may take colliders out of the world, which takes their pairs out of the queue.
void PhysicsWorld::ReportNewTouches() {
    while (!unreported_.empty()) {
        const Pair pair = unreported_.front();
        const bool isTrigger = pair.other->isTrigger;
        if (pair.ball->listener) pair.ball->listener->OnContact(*pair.other, isTrigger);
        // The pair stays in front during the first call, so its absence shows that one of the two
        // has left the world, and the other listener is not called.
        if (unreported_.empty() || unreported_.front() != pair) continue;
        unreported_.pop_front();
        if (pair.other->listener) pair.other->listener->OnContact(*pair.ball, isTrigger);
    }
}

std::vector<ColliderHit> PhysicsWorld::SphereCastAll(QVector3D origin, float radius, QVector3D direction,
                                                     float maxDistance, LayerMask layers) const {
    std::vector<ColliderHit> hits;
    if (direction.isNull()) return hits;
    const btVector3 start = geometry::ToBullet(origin);
    // At unit speed, the sweep's time is the distance travelled.
    const btVector3 heading = geometry::ToBullet(direction).normalized();

    for (Collider* collider : colliders_) {
        if (!collider->enabled || !layers.testFlag(collider->layer)) continue;
        const btTransform& pose = collider->body_->getWorldTransform();
        // Only the centre counts: a sphere that starts outside but overlaps is met at distance 0
        // if it moves closer.
        if (geometry::Separate(collider->shape_, pose, start).distance < 0) continue;
        const auto touch =
            geometry::Sweep(collider->shape_, pose, start, radius, heading, maxDistance, kMinCastApproach);
        if (!touch) continue;
        // A sphere of radius 1 heading for a wall at x 5 stops with its centre at 4; the normal is
        // -x, which puts the point at 5.
        const btVector3 point = start + heading * touch->time - touch->normal * radius;
        hits.push_back({collider, geometry::ToQt(point), geometry::ToQt(touch->normal), float(touch->time)});
    }
    // Stable, so hits at equal distance keep the order in which the colliders were added.
    std::ranges::stable_sort(hits, {}, &ColliderHit::distance);
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(QVector3D centre, float radius, LayerMask layers) const {
    std::vector<Collider*> found;
    std::ranges::copy_if(colliders_, std::back_inserter(found), [&](const Collider* collider) {
        if (!collider->enabled || !layers.testFlag(collider->layer)) return false;
        const btTransform& pose = collider->body_->getWorldTransform();
        return geometry::Separate(collider->shape_, pose, geometry::ToBullet(centre)).distance < radius;
    });
    return found;
}
