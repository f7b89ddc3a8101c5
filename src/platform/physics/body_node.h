#pragma once

#include "platform/physics/collider_node.h"
#include "platform/physics/rigid_body.h"

/// A node that the simulation moves. `Position` is where the last fixed step left it; it is drawn between steps.
class BodyNode : public ColliderNode {
    Q_OBJECT
    QML_ELEMENT
public:
    BodyNode();

    OBSERVED(QVector3D, drawnPosition, DrawnPosition, {})
    OBSERVED(QQuaternion, drawnOrientation, DrawnOrientation, {})

    RigidBody& Body() const { return static_cast<RigidBody&>(GetCollider()); }
    QVector3D Position() const override { return Body().Position(); }
    QQuaternion Orientation() const override { return Body().Rotation(); }

private:
    /// Draws the body in every frame, whether or not the node's own behaviour is enabled.
    class Drawer;

    void Draw();
};
