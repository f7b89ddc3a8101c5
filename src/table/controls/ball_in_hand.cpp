/*
 * Lets a player drag the cue ball to a free spot. lastFreeSpot_ carries the state: it is set when
 * the ball is lifted, follows it over free spots and is cleared by PutDown, which gives the ball
 * its physics back. A drag that ends over a taken spot leaves the ball lifted until a later drag
 * ends over a free one or a new round puts it down.
 */
#include "table/controls/ball_in_hand.h"

#include "match/players/pool_player.h"
#include "match/rules/pool_rule.h"
#include "platform/engine/tween.h"
#include "platform/physics/camera.h"
#include "shell/utilities/math_tools.h"
#include "table/scene/constraint.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr float kTintSeconds = 0.2f;
constexpr float kPulseSeconds = 1;
constexpr float kFaintestArea = 0.1f;
constexpr float kBrightestArea = 0.6f;

WhiteBall& HeldBall() {
    return *Pools::Instance().CueBall();
}

bool IsFreeSpot(QVector3D spot) {
    return !Pools::Instance().RayCastSnookerBall(spot, &HeldBall());
}

}  // namespace

void BallInHand::Awake() {
    OnFireBall();
    PoolRule::onFireBall().Add(this, &BallInHand::OnFireBall);
    PoolRule::onNewRound().Add(this, [this](int) { PutDown(); });
}

void BallInHand::OnBallInHand(PoolPlayer* player) {
    player_ = player;
    SetActive(true);
}

void BallInHand::OnFireBall() {
    player_ = nullptr;
    SetActive(false);
    OnAreaHand(false);
}

void BallInHand::OnAreaHand(bool isHand) {
    // Needed for hiding too, as the pulse loops for ever.
    Tween::Kill(sprArea);
    sprArea->SetActive(isHand);
    if (!isHand) return;
    FitArea();
    Tween::Fade(sprArea, kBrightestArea, kPulseSeconds)
        .From(kFaintestArea)
        .Ease(QEasingCurve::Linear)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void BallInHand::FitArea() {
    const Constraint& limits = Constraint::Instance();
    const Camera& camera = Camera::Main();
    const float diameter = 2 * HeldBall().GetRadius();
    // The limits bound the ball's centre, so its edge reaches one radius further on each side:
    // limits of 2 by 1 and a radius of 0.03 give 2.06 by 1.06.
    const QVector2D size = camera.Project(limits.max() - limits.min() + QVector3D(diameter, 0, diameter));
    sprArea->setSize({size.x(), size.y()});
    sprArea->SetScreenPosition(camera.WorldToScreen((limits.min() + limits.max()) / 2));
}

bool BallInHand::isCanDrag() const {
    return player_ && PoolGame::Rule()->HandleWhiteBall();
}

void BallInHand::LateUpdate() {
    SetScreenPosition(HeldBall().GetScreenPosition());
}

void BallInHand::OnBeginDrag(const Pointer& pointer) {
    if (!isCanDrag()) return;
    PoolGame::Rule()->BeginDragBall();
    WhiteBall& ball = HeldBall();
    // Kept when the ball is still lifted from an earlier drag, as it may now hang over a taken
    // spot.
    if (!lastFreeSpot_) lastFreeSpot_ = ball.Position();
    prevScreenPosition_ = pointer.position;
    ball.DisableRigidBody();
}

void BallInHand::OnDrag(const Pointer& pointer) {
    if (lastFreeSpot_) DragBall(pointer.position);
}

void BallInHand::OnEndDrag(const Pointer& pointer) {
    if (!lastFreeSpot_) return;
    DragBall(pointer.position);
    if (!droppable_) return;
    PutDown();
    PoolGame::Rule()->EndDragBall();
}

// The ball goes as far as the finger has gone since the last step, so that a finger pulled back from beyond a cushion
// brings the ball back at once.
void BallInHand::DragBall(QVector2D position) {
    const Camera& camera = Camera::Main();
    const QVector3D moved = camera.ScreenToWorld(position) - camera.ScreenToWorld(prevScreenPosition_);
    prevScreenPosition_ = position;
    const Constraint& limits = Constraint::Instance();
    const QVector3D spot = MathTools::Clamp3(HeldBall().Position() + moved, limits.min(), limits.max());
    HeldBall().SetPlanePosition(spot);
    SetDroppable(IsFreeSpot(HeldBall().Position()));
    // Over a taken spot the last free one stays, and PutDown takes the ball back there.
    if (droppable_) lastFreeSpot_ = spot;
}

void BallInHand::PutDown() {
    if (!lastFreeSpot_) return;
    // The ball is moved before its physics return, so that it does not come alive over a taken
    // spot.
    HeldBall().SetPosition({lastFreeSpot_->x(), PoolBall::MaxYAxis, lastFreeSpot_->z()});
    HeldBall().EnableRigidBody();
    lastFreeSpot_.reset();
    SetDroppable(true);
}

void BallInHand::SetDroppable(bool droppable) {
    // DragBall calls this at each step; without the test the tint would start afresh each time.
    if (droppable == droppable_) return;
    droppable_ = droppable;
    Tween::Kill(imgHand);
    Tween::Tint(imgHand, droppable ? Qt::white : Qt::red, kTintSeconds);
}
