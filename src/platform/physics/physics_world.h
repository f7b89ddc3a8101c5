#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/rigid_body.h"

class ContactSolver;
struct Contact;

/// What a cast met.
struct ColliderHit {
    Collider* collider = nullptr;
    QVector3D point;  ///< on the collider's surface
    QVector3D normal;
    float distance = 0;  ///< how far the cast had travelled
};

/// Balls among fixed shapes. A step moves the balls in straight lines, stopping at the exact moment of each impact,
/// and then applies gravity and friction. Casts use the same sweep as impacts, so a ball goes where a cast says.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    Q_DISABLE_COPY_MOVE(PhysicsWorld)

    /// A collider leaves by itself when it is destroyed.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Advances the world, then tells the listeners what began to touch, in the order it happened.
    void Step(double seconds);
    void WakeAll();

    /// Everything a moving sphere runs into, nearest first. What it starts in the middle of, or leaves, is not met.
    std::vector<ColliderHit> SphereCastAll(QVector3D origin, float radius, QVector3D direction, float maxDistance,
                                           LayerMask layers) const;
    std::vector<Collider*> OverlapSphere(QVector3D centre, float radius, LayerMask layers) const;

    float gravity = 9.81f;  ///< units per second squared, downwards

private:
    struct Impact;
    struct Pair {
        RigidBody* ball;
        Collider* other;
        bool operator==(const Pair&) const = default;
    };

    void MoveThroughImpacts(double seconds);
    double FastestSpeed() const;
    void FindNearby(double travel);
    std::optional<Impact> FirstImpact(double within) const;
    bool ShareImpact(const Impact& impact);
    void Move(double seconds);
    void ApplyForces(double seconds);
    void FindRestingContacts(RigidBody& ball);
    bool AreNear(const RigidBody& ball, const Collider& other, double reach) const;
    void NoteTouch(Pair pair);
    void ReportNewTouches();

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> balls_;
    std::unique_ptr<ContactSolver> solver_;

    std::vector<std::vector<Collider*>> nearby_;  ///< for each ball, what it may meet in this step
    std::vector<RigidBody*> simulated_;
    std::vector<Contact> restingContacts_;
    std::vector<Pair> touching_;
    std::vector<Pair> touchedBefore_;
    std::deque<Pair> unreported_;
};
