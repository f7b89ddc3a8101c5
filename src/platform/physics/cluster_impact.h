#pragma once

#include <QVector3D>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/rigid_body.h"

/// A hard hit on balls that all but touch, such as a rack.
///
/// Real balls give a little, so the blow spreads through all of them at once. Rebounding them pair by pair would hand
/// it down one chain, as in a Newton's cradle, and leave the rest standing. So the balls are treated as stiff springs
/// for the instant of the impact.
class ClusterImpact {
public:
    /// Units. Balls nearer than this share an impact; the rows of a rack are 0.021 apart.
    static constexpr float kGap = 0.025f;
    /// Units per second. A gentler hit barely squeezes a ball, and is left to the pairwise rebound.
    static constexpr float kMinSpeed = 4;

    /// Gathers those of `balls` that are linked to `struck` by small gaps.
    ClusterImpact(RigidBody& struck, std::span<RigidBody* const> balls);

    bool IsCluster() const { return members_.size() > 2; }
    /// Sets the balls' velocities after a hit at `speed`, and returns the pairs that pressed on each other.
    std::vector<std::pair<RigidBody*, RigidBody*>> Resolve(float speed);

private:
    /// In units in which the hit's speed, a ball's mass and the springs' stiffness are 1.
    struct Member {
        RigidBody* ball;
        QVector3D velocity = {};
        QVector3D shift = {};
    };
    struct Spring {
        size_t first;
        size_t second;
        QVector3D normal;
        float slack;
        float restitution;
        bool pressed = false;
    };

    /// False when no spring is squeezed.
    bool Advance();

    std::vector<Member> members_;
    std::vector<Spring> springs_;
};
