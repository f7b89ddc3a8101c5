/*
 * Takes a ball through rolling, resting, potting and return. Update puts it into the rolling state
 * when it moves fast enough and back to idle after enough slow time; the drag tool is switched on
 * and off with those changes. Awake must come first, as it finds the look and creates the drag
 * that later calls use without a check. Rule events restart the slow count and save the pose for
 * BackToPrevRoundState, while PointAtTarget starts a routine that corrects the path two frames
 * later.
 */
#include "table/balls/pool_ball.h"

#include <QtMath>

#include "match/rules/pool_rule.h"
#include "platform/engine/clock.h"
#include "shell/sound/sound_manager.h"
#include "table/balls/ball_look.h"
#include "table/balls/physical_support_tools.h"
#include "table/pockets/ball_storage_rack.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr PhysicMaterial kBallOnBall{.friction = 0.05f, .restitution = 0.95f};
constexpr float kVelocityDrag = 0.5f;      // units per second, lost every second
constexpr float kAngularVelocityDrag = 6;  // radians per second, lost every second
constexpr float kSlowSquared = 0.001f;     // of both the speed and the spin

/// The turn about the vertical that takes the heading of `from` onto that of `to`.
QQuaternion TurnAboutVertical(QVector3D from, QVector3D to) {
    // Without heights, the cross product's y and the dot product are the sine and cosine scaled
    // alike, so neither vector needs normalizing. From +z to +x they are 1 and 0, a turn of +90
    // degrees; a ball at rest gives no turn.
    from.setY(0);
    to.setY(0);
    const float sine = QVector3D::crossProduct(from, to).y();
    return QQuaternion::fromAxisAndAngle(Axis::kUp,
                                         qRadiansToDegrees(std::atan2(sine, QVector3D::dotProduct(from, to))));
}

}  // namespace

PoolBall::PoolBall() {
    SetRadius(kRadius);
    Body().SetMass(BALL_MASS);
    Body().maxAngularVelocity = MAX_ANGULAR_VELOCITY;
    Body().material = kBallOnBall;
    Body().layer = Layer::Ball;
    SetLocalPosition3D({0, MaxYAxis, 0});
}

void PoolBall::Awake() {
    look_ = findChild<BallLook*>();
    drag_ = &PhysicalSupportTools::PhysicalDragTo(*this, kVelocityDrag, kAngularVelocityDrag);
    // Kept so that ReversePhysicalMaterial can undo the removal done on potting.
    material_ = Body().material;
    initialRotation_ = Orientation();
}

void PoolBall::SetBallID(int id) {
    ballID_ = id;
    Q_EMIT ballIDChanged();
}

void PoolBall::InitBall() {
    Clear();
    Reset();
}

void PoolBall::Clear() {
    isTarget_ = hitWall = hitPotter = false;
}

void PoolBall::OnEnable() {
    PoolRule::onFireBall().Add(this, &PoolBall::OnFireBall);
    PoolRule::onNewRound().Add(this, &PoolBall::OnNewTurn);
    OpenRenderer();
}

void PoolBall::OnDisable() {
    PoolRule::onFireBall().Remove(this);
    PoolRule::onNewRound().Remove(this);
}

void PoolBall::OnFireBall() {
    slowSeconds_ = 0;
    CloseFocus();
}

void PoolBall::OnNewTurn(int /*turnIndex*/) {
    hitWall = false;
    prevRoundPosition_ = Position();
    prevRoundRotation_ = Orientation();
}

void PoolBall::Update() {
    // Both must be slow, since a ball spinning on the spot has no speed. The limit is a square:
    // 0.001 means about 0.032 units or radians per second.
    const bool isSlow =
        Body().Velocity().lengthSquared() < kSlowSquared && Body().AngularVelocity().lengthSquared() < kSlowSquared;
    if (!isSlow && state_ != State::ROLL) BeginRolling();
    if (!isSlow || state_ != State::ROLL) return;

    // The count is not cleared by a faster spell within the same roll: 0.6 seconds slow, a knock,
    // then 0.4 more make up the default of 1.
    slowSeconds_ += Clock::DeltaTime();
    if (slowSeconds_ >= slowTime) ComeToRest();
}

void PoolBall::BeginRolling() {
    state_ = State::ROLL;
    slowSeconds_ = 0;
    OpenDrag();
}

void PoolBall::ComeToRest() {
    state_ = State::IDLE;
    Body().Sleep();
    CloseDrag();
}

void PoolBall::OnCollisionEnter(ColliderNode& other) {
    const PoolRule* rule = PoolGame::Rule();
    if (!rule) return;
    ReportFirstRail(other);
    if (From(&other) && state_ != State::POTTED && rule->State() == GlobalState::ROLLING) {
        SoundManager::Instance().BallhitBall(Body().Velocity());
    }
}

void PoolBall::ReportFirstRail(const ColliderNode& other) {
    PoolRule* rule = PoolGame::Rule();
    if (!rule || hitWall || !IsRail(other)) return;
    rule->BallHitRail();
    hitWall = true;
}

void PoolBall::PointAtTarget(QVector3D from, QVector3D target) {
    hitPotter = false;
    isTarget_ = true;
    if (IsControlBall()) StartRoutine(WaitingAddForce(from, (target - from).normalized()));
}

// Asked both when the assist is planned and when it acts, because the ball may touch a rail or
// enter a pocket in between.
bool PoolBall::IsControlBall() const {
    const PoolRule* rule = PoolGame::Rule();
    return state_ != State::POTTED && isTarget_ && !hitWall && !hitPotter && Pools::Instance().IsControlBall(*this) &&
           rule && !rule->firstRound();
}

Routine PoolBall::WaitingAddForce(QVector3D from, QVector3D way) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (!IsControlBall()) co_return;
    // Cleared before the correction, so that the assist acts at most once for each call of
    // PointAtTarget. A null way means that start and target coincide, which leaves no line to
    // follow.
    isTarget_ = false;
    if (way.isNull()) co_return;
    // Back onto the line and along it, rather than at its end from where the throw has carried the ball: so it leaves
    // as drawn and ends where the line does. Sent along it from beside it, the ball would pass the pocket by as much
    // as the throw had carried it. The spin turns with the path; left as it was, the cloth would pull the ball off its
    // new line.
    const QVector3D position = Position();
    // With a line from the origin along x, a ball at x 0.5 and z 0.1 goes to x 0.5 and z 0: the
    // projection keeps its progress and drops the drift.
    const QVector3D alongLine = from + way * QVector3D::dotProduct(position - from, way);
    Body().SetPosition({alongLine.x(), position.y(), alongLine.z()});
    const QVector3D velocity = Body().Velocity();
    const QVector3D onLine = way * velocity.length();
    Body().SetVelocity(onLine);
    Body().SetAngularVelocity(TurnAboutVertical(velocity, onLine).rotatedVector(Body().AngularVelocity()));
}

// Clearing the flag already makes a waiting assist give up; stopping the routines drops it at
// once.
void PoolBall::OnPotted() {
    isTarget_ = false;
    StopAllRoutines();
}

void PoolBall::Potted(PocketIndexes /*pocketIndex*/) {
    state_ = State::POTTED;
    Body().Stop();
    CloseDrag();
    CloseRenderer();
    // With Update still running, any movement would take the ball out of POTTED and back to ROLL.
    SetBehaviourEnabled(false);
    RemovePhysicalMaterial();
}

void PoolBall::Reset() {
    SetBehaviourEnabled(true);
    if (state_ == State::HIDE) return;
    ResetState({Position().x(), MaxYAxis, Position().z()}, initialRotation_);
}

// Puts back the body properties that potting, lifting, parking or hiding may have changed, so it
// does not matter which of them came before. HIDE is overwritten as well, which is why Reset
// returns early for a hidden ball.
void PoolBall::ResetState(QVector3D position, QQuaternion rotation) {
    isTarget_ = false;
    state_ = State::IDLE;
    slowSeconds_ = 0;
    SetPosition(position);
    SetOrientation(rotation);

    RigidBody& body = Body();
    body.SetKinematic(false);
    body.SetLevelled(false);
    body.SetUseGravity(true);
    body.Stop();
    body.enabled = true;
    body.isTrigger = false;
    ReversePhysicalMaterial();
    OpenDrag();
    BallStorageRack::ReleaseHold(*this);

    BallRenderer().SetActive(true);
    LightRenderer().Open();
    OpenRenderer();
    SetBehaviourEnabled(true);
}

void PoolBall::BackToPrevRoundState() {
    ResetState(prevRoundPosition_, prevRoundRotation_);
}

void PoolBall::OpenDrag() {
    drag_->SetBehaviourEnabled(true);
}

void PoolBall::CloseDrag() {
    drag_->SetBehaviourEnabled(false);
}

void PoolBall::RemovePhysicalMaterial() {
    Body().material = {};
}

void PoolBall::ReversePhysicalMaterial() {
    Body().material = material_;
}

void PoolBall::Hide() {
    SetPresent(false);
    state_ = State::HIDE;
}

void PoolBall::Display() {
    SetPresent(true);
    state_ = State::IDLE;
}

void PoolBall::SetPresent(bool present) {
    look_->SetActive(present);
    Body().enabled = present;
    Body().SetKinematic(!present);
    SetBehaviourEnabled(present);
}

void PoolBall::OpenRenderer() {
    look_->shadow->Open();
}

void PoolBall::CloseRenderer() {
    look_->shadow->Close();
}

void PoolBall::OpenFocus() {
    if (state_ == State::POTTED)
        CloseFocus();
    else
        look_->focusRing->Open();
}

void PoolBall::CloseFocus() {
    look_->focusRing->Close();
}

Node& PoolBall::BallRenderer() const {
    return *look_->sphere;
}

Follower& PoolBall::LightRenderer() const {
    return *look_->refLight;
}
