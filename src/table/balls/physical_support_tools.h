#pragma once

#include <memory>

#include "platform/physics/body_node.h"

enum class PhysicalSupportType { MaxSpeedLimit, PhysicalDrag, AngularVelocityCorrection, None };

/// Something done to a body in every fixed step, on top of what the physics does.
class IPhysicalSupport {
public:
    virtual ~IPhysicalSupport() = default;
    virtual void FixedCall(RigidBody& body) const = 0;
};

/// Runs one tool on the body that it is attached to, for as long as its behaviour is enabled. A body has at most one
/// tool of each kind: attaching another replaces it.
class PhysicalSupportTools : public Node {
public:
    /// The cloth's resistance: takes a fixed amount off the speed, and off the spin about the vertical, every second.
    static PhysicalSupportTools& PhysicalDragTo(BodyNode& node, float velocityDrag, float angularVelocityDrag);
    static PhysicalSupportTools& MaxSpeedLimitTo(BodyNode& node, float maxSpeed);
    /// Makes the body spin at least as fast as it would roll.
    static PhysicalSupportTools& AngularVelocityCorrectionTo(BodyNode& node, float radius);
    static PhysicalSupportTools& AddSupportTools(BodyNode& node, PhysicalSupportType type,
                                                 std::unique_ptr<IPhysicalSupport> support);
    static void Remove(BodyNode& node, PhysicalSupportType type);

    /// The spin of a ball that rolls without slipping.
    static QVector3D CalculateAngularVelocity(float radius, QVector3D velocity) {
        return {velocity.z() / radius, 0, -velocity.x() / radius};
    }

    PhysicalSupportTools(RigidBody& body, PhysicalSupportType type) : body_(body), type_(type) {}

protected:
    void FixedUpdate() override { support_->FixedCall(body_); }

private:
    static PhysicalSupportTools* FindOn(const BodyNode& node, PhysicalSupportType type);

    RigidBody& body_;
    PhysicalSupportType type_;
    std::unique_ptr<IPhysicalSupport> support_;
};
