/*
 * Gives a body small corrections to its speed and spin in each fixed step. The static calls that
 * attach a tool build it and hand it to AddSupportTools, which keeps it in a child of the body's
 * node, one child per kind. That child runs its tool in FixedUpdate; the tools hold only their
 * settings, and read and write the velocities of the body they are given.
 */
#include "table/balls/physical_support_tools.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/clock.h"

namespace {

class PhysicalDrag : public IPhysicalSupport {
public:
    PhysicalDrag(float velocityDrag, float angularVelocityDrag)
        : velocityDrag_(velocityDrag), angularVelocityDrag_(angularVelocityDrag) {}

    void FixedCall(RigidBody& body) const override {
        SlowTravel(body);
        SlowSideSpin(body);
    }

private:
    /// Radians per second. Above it the drag grows with the spin, so that a hard-spun ball does not whirl for a minute.
    static constexpr float kHardSpin = 10;

    // Drops the speed by the same amount per step and keeps the direction. The early return avoids
    // dividing by zero, and the floor of zero keeps the last step from sending the body backwards.
    void SlowTravel(RigidBody& body) const {
        const QVector3D velocity = body.Velocity();
        const float speed = velocity.length();
        if (speed == 0) return;
        body.SetVelocity(velocity / speed * std::max(speed - velocityDrag_ * Clock::kFixedStep, 0.0f));
    }

    void SlowSideSpin(RigidBody& body) const {
        const QVector3D spin = body.AngularVelocity();
        const float side = std::abs(spin.y());
        if (side == 0) return;
        // The factor uses the whole spin, not just its vertical part: 30 about the vertical with
        // 40 of roll makes 50, so the drag is five times as strong.
        const float factor = side < kHardSpin ? 1 : spin.length() / kHardSpin;
        const float slowed = std::max(side - factor * angularVelocityDrag_ * Clock::kFixedStep, 0.0f);
        body.SetAngularVelocity({spin.x(), std::copysign(slowed, spin.y()), spin.z()});
    }

    float velocityDrag_;
    float angularVelocityDrag_;
};

class MaxSpeedLimit : public IPhysicalSupport {
public:
    explicit MaxSpeedLimit(float maxSpeed) : maxSpeed_(maxSpeed) {}

    void FixedCall(RigidBody& body) const override {
        const QVector3D velocity = body.Velocity();
        if (velocity.lengthSquared() > maxSpeed_ * maxSpeed_) body.SetVelocity(velocity.normalized() * maxSpeed_);
    }

private:
    float maxSpeed_;
};

class AngularVelocityCorrection : public IPhysicalSupport {
public:
    explicit AngularVelocityCorrection(float radius) : radius_(radius) {}

    // At radius 0.142 a speed of 1.42 along x calls for a spin of -10 about z. A body with a
    // greater total spin keeps its own; otherwise the rolling spin replaces it whole, side spin
    // included.
    void FixedCall(RigidBody& body) const override {
        const QVector3D rolling = PhysicalSupportTools::CalculateAngularVelocity(radius_, body.Velocity());
        if (body.AngularVelocity().lengthSquared() <= rolling.lengthSquared()) body.SetAngularVelocity(rolling);
    }

private:
    float radius_;
};

}  // namespace

PhysicalSupportTools& PhysicalSupportTools::PhysicalDragTo(BodyNode& node, float velocityDrag,
                                                           float angularVelocityDrag) {
    return AddSupportTools(node, PhysicalSupportType::PhysicalDrag,
                           std::make_unique<PhysicalDrag>(velocityDrag, angularVelocityDrag));
}

PhysicalSupportTools& PhysicalSupportTools::MaxSpeedLimitTo(BodyNode& node, float maxSpeed) {
    return AddSupportTools(node, PhysicalSupportType::MaxSpeedLimit, std::make_unique<MaxSpeedLimit>(maxSpeed));
}

PhysicalSupportTools& PhysicalSupportTools::AngularVelocityCorrectionTo(BodyNode& node, float radius) {
    return AddSupportTools(node, PhysicalSupportType::AngularVelocityCorrection,
                           std::make_unique<AngularVelocityCorrection>(radius));
}

// A host already there is reused and its old tool freed, but its enabled state is left as it was.
// A new host has no tool until the assignment, and FixedUpdate needs one.
PhysicalSupportTools& PhysicalSupportTools::AddSupportTools(BodyNode& node, PhysicalSupportType type,
                                                            std::unique_ptr<IPhysicalSupport> support) {
    PhysicalSupportTools* host = FindOn(node, type);
    if (!host) host = Create<PhysicalSupportTools>(&node, node.Body(), type);
    host->support_ = std::move(support);
    return *host;
}

void PhysicalSupportTools::Remove(BodyNode& node, PhysicalSupportType type) {
    if (PhysicalSupportTools* host = FindOn(node, type)) host->Destroy();
}

PhysicalSupportTools* PhysicalSupportTools::FindOn(const BodyNode& node, PhysicalSupportType type) {
    const auto hosts = node.Children<PhysicalSupportTools>();
    const auto found = std::ranges::find(hosts, type, &PhysicalSupportTools::type_);
    return found == hosts.end() ? nullptr : *found;
}
