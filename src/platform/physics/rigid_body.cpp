/*
 * Keeps a ball's velocity, spin and mass in a Bullet body, and tracks beside it whether the ball
 * is kinematic or asleep, since either state takes it out of the simulation. Mass, radius and the
 * kinematic flag meet in ApplyMass, which turns them into Bullet's mass and inertia. Impulses and
 * changes of the kinematic or gravity flag end in WakeUp, which restarts the rest timer.
 */
#include "platform/physics/rigid_body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <utility>

#include "platform/physics/geometry.h"

namespace {

constexpr double kSolidSphereInertia = 0.4;  // of mass x radius squared
constexpr double kStillSpeed = 1e-4;         // units per second, of the centre and of the surface
constexpr double kSecondsToSleep = 0.25;

}  // namespace

RigidBody::RigidBody(float radius, float mass) : mass_(mass) {
    body_->setFlags(0);  // a sphere has no gyroscopic force to compute
    SetShape({.halfExtents = {}, .radius = radius, .holes = {}});
}

void RigidBody::SetMass(float value) {
    mass_ = value;
    ApplyMass();
}

QVector3D RigidBody::Velocity() const {
    return geometry::ToQt(body_->getLinearVelocity());
}

QVector3D RigidBody::AngularVelocity() const {
    return geometry::ToQt(body_->getAngularVelocity());
}

void RigidBody::SetVelocity(QVector3D velocity) {
    if (kinematic_) return;
    // The linear factor drops motion along locked axes, so a levelled ball given (1, 2, 3) keeps
    // (1, 0, 3).
    body_->setLinearVelocity(geometry::ToBullet(velocity) * body_->getLinearFactor());
    if (sleeping_ && !velocity.isNull()) WakeUp();
}

void RigidBody::SetAngularVelocity(QVector3D velocity) {
    if (kinematic_) return;
    body_->setAngularVelocity(geometry::ToBullet(velocity) * body_->getAngularFactor());
    if (sleeping_ && !velocity.isNull()) WakeUp();
}

void RigidBody::Stop() {
    body_->setLinearVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
}

void RigidBody::AddImpulseAtPosition(QVector3D impulse, QVector3D worldPoint) {
    // Bullet wants the offset from the centre of mass, not a world point; an off-centre hit
    // therefore also adds spin, which is then capped.
    body_->applyImpulse(geometry::ToBullet(impulse), geometry::ToBullet(worldPoint - Position()));
    LimitSpin();
    WakeUp();
}

// For mass 2, radius 0.5, speed 3 and spin 4, the spin adds 0.4 * 0.25 * 16 = 1.6, giving 2 * (9 +
// 1.6) / 2 = 10.6.
double RigidBody::KineticEnergy() const {
    const double spinning = kSolidSphereInertia * Radius() * Radius() * body_->getAngularVelocity().length2();
    return mass_ * (body_->getLinearVelocity().length2() + spinning) / 2;
}

void RigidBody::SetKinematic(bool value) {
    kinematic_ = value;
    // Stop writes to the body directly, so it still works now that the flag makes SetVelocity
    // return early.
    if (kinematic_) Stop();
    ApplyMass();
    WakeUp();
}

void RigidBody::SetUseGravity(bool value) {
    useGravity_ = value;
    WakeUp();
}

void RigidBody::SetLevelled(bool levelled) {
    const double freedom = levelled ? 0 : 1;
    body_->setLinearFactor({1, freedom, 1});
    body_->setAngularFactor(freedom);
    // Setting the current velocities again passes them through the new factors, which strips any
    // rise or spin the ball already had.
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

void RigidBody::Sleep() {
    Stop();
    sleeping_ = true;
}

void RigidBody::WakeUp() {
    sleeping_ = false;
    stillSeconds_ = 0;
}

QVector3D RigidBody::InterpolatedPosition(float share) const {
    return previousPosition_ + (Position() - previousPosition_) * share;
}

QQuaternion RigidBody::InterpolatedRotation(float share) const {
    return QQuaternion::nlerp(previousRotation_, Rotation(), share);
}

void RigidBody::OnPlaced() {
    ApplyMass();
    // With the previous pose equal to the new one, interpolation does not draw a slide from the
    // old place.
    RememberPose();
}

void RigidBody::ApplyMass() {
    // Zero mass gives Bullet an inverse mass of zero, so impulses cannot move a kinematic ball;
    // mass_ keeps the real value for later.
    const double movingMass = kinematic_ ? 0 : mass_;
    body_->setMassProps(movingMass, btVector3(1, 1, 1) * (kSolidSphereInertia * movingMass * Radius() * Radius()));
    // The inertia is the same about every axis, so it need not follow the body's turning.
    const btTransform pose = std::exchange(body_->getWorldTransform(), btTransform::getIdentity());
    // This reads the body's rotation, hence the identity pose swapped in above; the real pose must
    // be put back afterwards.
    body_->updateInertiaTensor();
    body_->setWorldTransform(pose);
}

void RigidBody::RememberPose() {
    previousPosition_ = Position();
    previousRotation_ = Rotation();
}

void RigidBody::LimitSpin() {
    const btVector3& spin = body_->getAngularVelocity();
    if (spin.length() > maxAngularVelocity) body_->setAngularVelocity(spin.normalized() * maxAngularVelocity);
}

void RigidBody::SleepWhenStill(double seconds) {
    // Centre speed plus surface speed, so a ball spinning on the spot does not count as still.
    const double speed = body_->getLinearVelocity().length() + body_->getAngularVelocity().length() * Radius();
    // One faster step resets the count: at 0.02 seconds a step, sleep takes 13 still steps in a
    // row.
    stillSeconds_ = speed < kStillSpeed ? stillSeconds_ + seconds : 0;
    if (stillSeconds_ >= kSecondsToSleep) Sleep();
}
