/*
 * Ties a scene node to its collider in both directions. Changes to the node's shape, pose,
 * visibility or parent are passed on to the collider, and contacts come back through the listener,
 * which the constructor sets to this node. Of relies on that link to get from a collider to its
 * node.
 */
#include "platform/physics/collider_node.h"

#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"

ColliderNode::ColliderNode() : ColliderNode(std::make_unique<Collider>()) {}

ColliderNode::ColliderNode(std::unique_ptr<Collider> collider) : collider_(std::move(collider)) {
    collider_->listener = this;
}

void ColliderNode::SetHalfExtents(QVector3D halfExtents) {
    // The shape is replaced as a whole, so the fields that stay are copied over.
    collider_->SetShape({halfExtents, Radius(), collider_->GetShape().holes});
    emit halfExtentsChanged();
}

void ColliderNode::SetRadius(float radius) {
    collider_->SetShape({HalfExtents(), radius, collider_->GetShape().holes});
    emit radiusChanged();
}

void ColliderNode::SetHoles(const QVariantList& holes) {
    holes_ = holes;
    Shape shape{HalfExtents(), Radius(), {}};
    for (const QVariant& entry : holes) {
        const auto hole = entry.value<QVector3D>();
        // An entry of (0.5, 0.2, 0.1) becomes a hole centred at x 0.5 and z 0.2 with a radius of
        // 0.1.
        shape.holes.push_back({hole.toVector2D(), hole.z()});
    }
    collider_->SetShape(std::move(shape));
}

void ColliderNode::SetLayerName(const QString& name) {
    static const QHash<QString, Layer> kLayers = {{"Default", Layer::Default},
                                                  {"Ball", Layer::Ball},
                                                  {"WhiteBall", Layer::WhiteBall},
                                                  {"Outline", Layer::Outline},
                                                  {"GuideLine", Layer::GuideLine}};
    // An unknown name leaves the old layer in place.
    if (!kLayers.contains(name)) return Log::Error("There is no layer named " + name);
    layerName_ = name;
    collider_->layer = kLayers[name];
}

void ColliderNode::OnMoved() {
    collider_->SetPosition(ComposedPosition());
    WorldNode::OnMoved();
}

void ColliderNode::OnTurned() {
    collider_->SetRotation(ComposedOrientation());
}

void ColliderNode::itemChange(ItemChange change, const ItemChangeData& value) {
    WorldNode::itemChange(change, value);
    if (change != ItemVisibleHasChanged && change != ItemParentHasChanged) return;
    // Either change may come while the collider is already in that world; Add then does nothing.
    if (IsActive() && parentItem())
        Physics::Simulation().Add(*collider_);
    else
        collider_->LeaveWorld();
}

void ColliderNode::OnContact(Collider& other, bool isTrigger) {
    if (isTrigger) return OnTriggerEnter(Of(other));
    OnCollisionEnter(Of(other));
    collisionEntered(Of(other));
}
