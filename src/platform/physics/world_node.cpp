/*
 * Turns local poses into world poses by walking up the chain of WorldNode parents, and world poses
 * back into local ones when they are set. Each change of a local pose or scale runs the node's own
 * hooks and then refreshes its WorldNode children, whose places depend on it. Parents are asked
 * through the virtual Position and Orientation, so an override there carries down to the children.
 */
#include "platform/physics/world_node.h"

#include <QtMath>

#include "platform/physics/camera.h"

QVector3D WorldNode::Position() const {
    return ComposedPosition();
}

QQuaternion WorldNode::Orientation() const {
    return ComposedOrientation();
}

void WorldNode::SetPosition(QVector3D position) {
    if (const WorldNode* parent = WorldParent()) {
        // Undoes TransformPoint: with an unturned parent at x = 10 and scale 2, a target of x = 14
        // becomes local x = 2. The parent's scale must not be zero.
        position = parent->Orientation().conjugated() * (position - parent->Position()) / parent->ComposedScale();
    }
    SetLocalPosition3D(position);
}

void WorldNode::SetPlanePosition(QVector3D position) {
    SetPosition({position.x(), Position().y(), position.z()});
}

void WorldNode::SetOrientation(QQuaternion orientation) {
    const WorldNode* parent = WorldParent();
    SetLocalOrientation(parent ? parent->Orientation().conjugated() * orientation : orientation);
}

void WorldNode::SetLocalPosition3D(QVector3D position) {
    localPosition_ = position;
    OnMoved();
    // Children follow after OnMoved, once this node has been drawn at its new place.
    RefreshChildren();
    emit localPositionChanged();
}

void WorldNode::SetLocalOrientation(QQuaternion orientation) {
    localOrientation_ = orientation.normalized();
    // A node's own place does not depend on its orientation, so OnMoved is not needed here; its
    // children's places do.
    OnTurned();
    RefreshChildren();
}

void WorldNode::SetLocalScale3D(float scale) {
    localScale_ = scale;
    Refresh();
}

float WorldNode::Yaw() const {
    const QVector3D forward = Forward();
    // Forward along +x gives 90 + 360 = 450, folded to 90; along -x it gives -90 + 360 = 270.
    return std::fmod(qRadiansToDegrees(std::atan2(forward.x(), forward.z())) + 360, 360.0f);
}

void WorldNode::RotateAround(QVector3D point, QVector3D axis, float degrees) {
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(axis, degrees);
    SetPosition(point + turn * (Position() - point));
    // The turn multiplies from the left because its axis is in world directions, not the node's
    // own.
    SetOrientation(turn * Orientation());
}

QVector3D WorldNode::TransformPoint(QVector3D local) const {
    return Position() + Orientation() * (local * ComposedScale());
}

float WorldNode::Unit() const {
    return Camera::Main().Scale();
}

QVector3D WorldNode::ComposedPosition() const {
    const WorldNode* parent = WorldParent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

QQuaternion WorldNode::ComposedOrientation() const {
    const WorldNode* parent = WorldParent();
    return parent ? parent->Orientation() * localOrientation_ : localOrientation_;
}

float WorldNode::ComposedScale() const {
    const WorldNode* parent = WorldParent();
    return parent ? parent->ComposedScale() * localScale_ : localScale_;
}

void WorldNode::DrawAt(QVector3D position) {
    const Camera& camera = Camera::Main();
    const WorldNode* parent = WorldParent();
    // An item's position counts from its parent item, so only the offset from a WorldNode parent
    // is projected; without one, the offset is from the camera.
    SetLocalPosition(camera.Project(position - (parent ? parent->Position() : camera.position)));
}

void WorldNode::componentComplete() {
    Node::componentComplete();
    Refresh();
}

void WorldNode::itemChange(ItemChange change, const ItemChangeData& value) {
    Node::itemChange(change, value);
    // The item is null when the node is taken out of its parent, and then there is nothing to
    // place it against.
    if (change == ItemParentHasChanged && value.item) Refresh();
}

void WorldNode::Refresh() {
    OnMoved();
    OnTurned();
    RefreshChildren();
}

void WorldNode::RefreshChildren() {
    for (QQuickItem* item : childItems()) {
        if (auto* child = qobject_cast<WorldNode*>(item)) child->Refresh();
    }
}
