#pragma once

#include "platform/physics/collider.h"

/// A solid ball that the simulation moves.
class RigidBody : public Collider {
public:
    explicit RigidBody(float radius, float mass = 1);

    float Radius() const { return GetShape().radius; }
    float Mass() const { return mass_; }
    void SetMass(float value);

    QVector3D Velocity() const;
    QVector3D AngularVelocity() const;
    void SetVelocity(QVector3D velocity);
    void SetAngularVelocity(QVector3D velocity);
    /// Takes away both velocity and spin.
    void Stop();
    void AddImpulseAtPosition(QVector3D impulse, QVector3D worldPoint);
    double KineticEnergy() const;

    /// A kinematic body stays where it is put; others bounce off it.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    /// A levelled body neither rises, sinks nor turns.
    void SetLevelled(bool levelled);

    /// A sleeping body costs nothing until it is struck, moved or given a velocity.
    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp();

    /// The pose `share` of the way through the last step, for drawing between steps.
    QVector3D InterpolatedPosition(float share) const;
    QQuaternion InterpolatedRotation(float share) const;

    float maxAngularVelocity = 500;  ///< radians per second

private:
    friend class PhysicsWorld;

    void OnPlaced() override;
    void ApplyMass();
    bool IsSimulated() const { return !kinematic_ && !sleeping_; }
    void RememberPose();
    void LimitSpin();
    void SleepWhenStill(double seconds);

    float mass_;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool sleeping_ = false;
    double stillSeconds_ = 0;
    QVector3D previousPosition_;
    QQuaternion previousRotation_;
};
