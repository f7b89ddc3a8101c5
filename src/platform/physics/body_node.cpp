/*
 * Draws a simulated body at a pose interpolated by the share of the fixed step that has passed.
 */
#include "platform/physics/body_node.h"

#include "platform/engine/clock.h"

class BodyNode::Drawer : public Node {
protected:
    // The parent must be a BodyNode, which its constructor sees to.
    void LateUpdate() override { static_cast<BodyNode*>(parentItem())->Draw(); }
};

BodyNode::BodyNode() : ColliderNode(std::make_unique<RigidBody>(1)) {
    (new Drawer)->SetParent(this);
}

void BodyNode::Draw() {
    const float share = Clock::FixedStepProgress();
    const QVector3D position = Body().InterpolatedPosition(share);
    if (position != DrawnPosition()) DrawAt(position);
    SetDrawnPosition(position);
    SetDrawnOrientation(Body().InterpolatedRotation(share));
}
