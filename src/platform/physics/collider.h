#pragma once

#include <QFlags>
#include <QQuaternion>
#include <memory>

#include "platform/physics/shape.h"

class btRigidBody;
class Collider;
class PhysicsWorld;

/// What a cast may be told to look for. Layers play no part in what collides.
enum class Layer { Default = 1, Ball = 2, WhiteBall = 4, Outline = 8, GuideLine = 16 };
Q_DECLARE_FLAGS(LayerMask, Layer)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayerMask)

/// Hears, after a step, what its collider began to touch during it.
class ContactListener {
public:
    virtual void OnContact(Collider& other, bool isTrigger) = 0;

protected:
    ~ContactListener() = default;
};

/// A shape at a place in a physics world. It stays where it is put, unless it is a `RigidBody`.
class Collider {
public:
    explicit Collider(Shape shape = {});
    virtual ~Collider();
    Q_DISABLE_COPY_MOVE(Collider)

    const Shape& GetShape() const { return shape_; }
    void SetShape(Shape value);

    QVector3D Position() const;
    QQuaternion Rotation() const;
    void SetPosition(QVector3D position);
    void SetRotation(QQuaternion rotation);

    void LeaveWorld();

    bool enabled = true;     ///< a disabled collider is neither touched nor found
    bool isTrigger = false;  ///< a trigger reports what enters it and stops nothing
    Layer layer = Layer::Default;
    PhysicMaterial material;
    ContactListener* listener = nullptr;

protected:
    /// Called when the collider is given another shape or pose, rather than moved by the simulation.
    virtual void OnPlaced() {}

    std::unique_ptr<btRigidBody> body_;

private:
    friend class PhysicsWorld;
    friend class ContactSolver;

    void Placed();

    Shape shape_;
    QVector3D halfBounds_;
    PhysicsWorld* world_ = nullptr;
};
