#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/world_node.h"

/// A node with a collider at its pose, present in the physics while the node is active. Its contact hooks run after
/// each fixed step, also while its behaviour is disabled.
class ColliderNode : public WorldNode, private ContactListener {
    Q_OBJECT
    QML_ELEMENT
    /// The fields of its `Shape`; a hole is `Qt.vector3d(x, z, radius)`.
    Q_PROPERTY(QVector3D halfExtents READ HalfExtents WRITE SetHalfExtents NOTIFY halfExtentsChanged)
    Q_PROPERTY(float radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
    Q_PROPERTY(QVariantList holes MEMBER holes_ WRITE SetHoles)
    Q_PROPERTY(bool isTrigger READ IsTrigger WRITE SetTrigger)
    Q_PROPERTY(float friction READ Friction WRITE SetFriction)
    Q_PROPERTY(float restitution READ Restitution WRITE SetRestitution)
    /// The name of a `Layer`.
    Q_PROPERTY(QString layerName MEMBER layerName_ WRITE SetLayerName)
public:
    ColliderNode();

    static ColliderNode& Of(const Collider& collider) { return *static_cast<ColliderNode*>(collider.listener); }
    Collider& GetCollider() const { return *collider_; }
    bool NameContains(const QString& part) const { return objectName().contains(part); }

    QVector3D HalfExtents() const { return collider_->GetShape().halfExtents; }
    float Radius() const { return collider_->GetShape().radius; }
    bool IsTrigger() const { return collider_->isTrigger; }
    float Friction() const { return collider_->material.friction; }
    float Restitution() const { return collider_->material.restitution; }
    void SetHalfExtents(QVector3D halfExtents);
    void SetRadius(float radius);
    void SetHoles(const QVariantList& holes);
    void SetTrigger(bool isTrigger) { collider_->isTrigger = isTrigger; }
    void SetFriction(float friction) { collider_->material.friction = friction; }
    void SetRestitution(float restitution) { collider_->material.restitution = restitution; }
    void SetLayerName(const QString& name);

    /// Raised after `OnCollisionEnter`, for the components attached to the node.
    Event<ColliderNode&> collisionEntered;

signals:
    void halfExtentsChanged();
    void radiusChanged();

protected:
    explicit ColliderNode(std::unique_ptr<Collider> collider);

    virtual void OnCollisionEnter(ColliderNode& /*other*/) {}
    /// Runs on both the trigger and the ball that entered it.
    virtual void OnTriggerEnter(ColliderNode& /*other*/) {}

    void OnMoved() override;
    void OnTurned() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void OnContact(Collider& other, bool isTrigger) override;

    std::unique_ptr<Collider> collider_;
    QVariantList holes_;
    QString layerName_;
};
