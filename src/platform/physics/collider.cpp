/*
 * Holds the pose in a Bullet body with the shape beside it, and passes each change made through a
 * setter to Placed, which renews the bounds before the hook and the waking.
 */
#include "platform/physics/collider.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/geometry.h"
#include "platform/physics/physics_world.h"

Collider::Collider(Shape shape) : body_(std::make_unique<btRigidBody>(0, nullptr, nullptr)) {
    // OnPlaced is virtual, but during construction the call reaches only the empty one of this
    // class.
    SetShape(std::move(shape));
}

Collider::~Collider() {
    // The world keeps plain pointers, so a collider must be off its lists before it dies.
    LeaveWorld();
}

void Collider::LeaveWorld() {
    if (world_) world_->Remove(*this);
}

void Collider::SetShape(Shape value) {
    shape_ = std::move(value);
    Placed();
}

QVector3D Collider::Position() const {
    return geometry::ToQt(body_->getWorldTransform().getOrigin());
}

QQuaternion Collider::Rotation() const {
    return geometry::ToQt(body_->getWorldTransform().getRotation());
}

void Collider::SetPosition(QVector3D position) {
    body_->getWorldTransform().setOrigin(geometry::ToBullet(position));
    Placed();
}

void Collider::SetRotation(QQuaternion rotation) {
    body_->getWorldTransform().setRotation(geometry::ToBullet(rotation));
    Placed();
}

void Collider::Placed() {
    halfBounds_ = geometry::ToQt(geometry::HalfBounds(shape_, body_->getWorldTransform()));
    OnPlaced();
    // Something asleep may have been leaning on it.
    if (world_) world_->WakeAll();
}
