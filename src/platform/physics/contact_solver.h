#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <span>
#include <vector>

#include "platform/physics/rigid_body.h"

/// A ball against a fixed collider or another ball.
struct Contact {
    RigidBody* ball;
    Collider* other;
    btVector3 normal;  ///< from the other towards the ball
    double gap = 0;    ///< zero, or negative when they overlap
};

/// Hands contacts to Bullet's solver. It keeps nothing from one call to the next, so a shot depends on the table alone.
class ContactSolver {
public:
    /// Rebounds one pair, in no time at all.
    void ResolveImpact(const Contact& contact);
    /// Applies `seconds` of the balls' forces, held by the contacts they rest on and braked by their friction.
    void ResolveForces(std::span<RigidBody* const> balls, std::span<const Contact> contacts, double seconds);

private:
    void AddManifold(const Contact& contact, btRigidBody& other, double restitution);
    void Solve(double seconds, int iterations);

    btSequentialImpulseConstraintSolver solver_;
    btRigidBody immovable_{0, nullptr, nullptr};
    std::vector<btCollisionObject*> bodies_;
    std::vector<btPersistentManifold> manifolds_;
    std::vector<btPersistentManifold*> manifoldAddresses_;
};
