/*
 * Finds the balls linked to a struck one by small gaps, joins neighbours with springs, and plays
 * the blow out in small time steps until no spring is squeezed. Springs refer to members by index,
 * because the member list grows while it is being walked. Velocities are divided by the hit's
 * speed on the way in and multiplied by it again on the way out.
 */
#include "platform/physics/cluster_impact.h"

#include <algorithm>
#include <cmath>

namespace {

/// In the springs' own units a lone pair squeezes by 0.83 and parts after 2.7.
constexpr float kTimeStep = 0.04f;
constexpr int kMostSteps = 1000;
/// The slack of a spring across the widest gap. More makes a break livelier along its edges, and duller inside.
constexpr float kWidestSlack = 0.1f;

}  // namespace

ClusterImpact::ClusterImpact(RigidBody& struck, std::span<RigidBody* const> balls) : members_{{&struck}} {
    for (size_t first = 0; first < members_.size(); ++first) {
        const RigidBody& ball = *members_[first].ball;
        for (RigidBody* other : balls) {
            const QVector3D apart = other->Position() - ball.Position();
            const float gap = apart.length() - ball.Radius() - other->Radius();
            if (gap > kGap || !other->enabled || other->isTrigger || other->IsKinematic()) continue;

            const size_t second = std::ranges::find(members_, other, &Member::ball) - members_.begin();
            if (second == members_.size()) members_.push_back({other});
            // Skips the ball itself and pairs already met from the other side, so a pair gets one
            // spring.
            if (second <= first) continue;
            const float restitution = std::min(ball.material.restitution, other->material.restitution);
            springs_.push_back(
                {first, second, apart.normalized(), std::max(gap, 0.0f) / kGap * kWidestSlack, restitution});
        }
    }
}

std::vector<std::pair<RigidBody*, RigidBody*>> ClusterImpact::Resolve(float speed) {
    for (Member& member : members_) member.velocity = member.ball->Velocity() / speed;
    for (int step = 0; step < kMostSteps && Advance();) ++step;
    for (const Member& member : members_) member.ball->SetVelocity(member.velocity * speed);

    std::vector<std::pair<RigidBody*, RigidBody*>> pressed;
    for (const Spring& spring : springs_) {
        if (spring.pressed) pressed.emplace_back(members_[spring.first].ball, members_[spring.second].ball);
    }
    return pressed;
}

bool ClusterImpact::Advance() {
    // Shifts come first: they start at zero, so without this the first call would find nothing
    // squeezed and end the impact.
    for (Member& member : members_) member.shift += member.velocity * kTimeStep;

    bool squeezed = false;
    for (Spring& spring : springs_) {
        Member& first = members_[spring.first];
        Member& second = members_[spring.second];
        // A gap of 0.0125 gives a slack of 0.05, and the two must close by that much before they
        // push.
        const float squeeze = QVector3D::dotProduct(first.shift - second.shift, spring.normal) - spring.slack;
        if (squeeze <= 0) continue;
        // Hertz's law. Giving back less than was stored is what makes the restitution.
        const bool parting = QVector3D::dotProduct(first.velocity - second.velocity, spring.normal) < 0;
        // For a lone pair, a restitution of 0.9 returns 0.81 of the energy, and so 0.9 of the
        // speed.
        const float force = squeeze * std::sqrt(squeeze) * (parting ? spring.restitution * spring.restitution : 1);
        first.velocity -= spring.normal * force * kTimeStep;
        second.velocity += spring.normal * force * kTimeStep;
        squeezed = spring.pressed = true;
    }
    return squeezed;
}
