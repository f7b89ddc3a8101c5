#include "table/cue/pool_cue.h"

#include <QtMath>

#include "match/players/pool_player.h"
#include "match/rules/pool_rule.h"
#include "platform/physics/camera.h"
#include "platform/physics/physics.h"
#include "shell/utilities/math_tools.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr float kAimReach = 1000;
/// The path of the aimed ball is traced with a sphere of this share of its radius.
constexpr float kPathCastShare = 0.01f;
/// Table units. A ball nearer than this to a pocket is not helped into it.
constexpr float kUnassistedDistance = 1;
/// Seconds before the re-aim, in which the cue ball may still be put back.
constexpr float kReaimWait = 0.1f;

// The reach of spin, in the cue's own units.
constexpr float kMinSidingRange = 0.0045f;
constexpr float kMaxSidingRange = 0.006f;
constexpr float kSpinPerCueUnit = 1000;
constexpr float kBallRadiiPerCueUnit = 100;

WhiteBall& StruckBall() {
    return *Pools::Instance().CueBall();
}

}  // namespace

void PoolCue::SetLocalCueAngle(float yaw) {
    turn_.Stop();
    yaw_ = MathTools::Roll(0.f, 360.f, yaw);
}

QVector3D PoolCue::Forward() const {
    const float radians = qDegreesToRadians(yaw_);
    return {std::sin(radians), 0, std::cos(radians)};
}

void PoolCue::Rotate(float angle) {
    SetLocalCueAngle(yaw_ + angle);
}

void PoolCue::TurnTo(float yaw, float seconds) {
    turn_.Stop();
    turn_ = Tween::Value(this, yaw_, yaw_ + std::remainder(yaw - yaw_, 360.f), seconds,
                         [this](float value) { yaw_ = MathTools::Roll(0.f, 360.f, value); });
}

void PoolCue::ResetCueAngle(QVector3D target, float eulerAngle, float time) {
    Show();
    StartRoutine(WaitingRotateCue(target, eulerAngle, time));
}

Routine PoolCue::WaitingRotateCue(QVector3D target, float eulerAngle, float time) {
    co_await Seconds(kReaimWait);
    const float turn = PoolGame::Instance().cueOperateArea->pointerOperation.GetRotationAngleAtWorld(target);
    TurnTo((eulerAngle != 0 ? eulerAngle : yaw_) + turn, time);
}

float PoolCue::SidingRange() const {
    const PoolRule* rule = PoolGame::Rule();
    const PoolPlayer* shooter = rule ? rule->CurrentPlayer() : nullptr;
    if (!shooter) return kMinSidingRange;
    return std::clamp(shooter->player()->cue.spin / kSpinPerCueUnit, kMinSidingRange, kMaxSidingRange);
}

QQuaternion PoolCue::StrikeRotation() const {
    return QQuaternion::fromEulerAngles(masse_, yaw_, 0);
}

QVector3D PoolCue::StrikeDirection() const {
    return StrikeRotation() * Axis::kForward;
}

QVector3D PoolCue::GetHitPoint() const {
    const WhiteBall& ball = StruckBall();
    const QVector2D offset = sidingOffset_ * SidingRange() * kBallRadiiPerCueUnit;
    if (offset.lengthSquared() > 1) return ball.Position();
    const QVector3D onUnitBall(offset, -std::sqrt(1 - offset.lengthSquared()));
    return ball.Position() + StrikeRotation() * onUnitBall * ball.GetRadius();
}

bool PoolCue::IsRotate() const {
    const PoolRule* rule = PoolGame::Rule();
    return rule && (rule->State() == GlobalState::IDLE || rule->State() == GlobalState::DRAG_WHITEBALL);
}

void PoolCue::LateUpdate() {
    if (IsRotate() || isDrag_) HandleRotate();
}

void PoolCue::HandleRotate() {
    const WhiteBall* cueBall = Pools::Instance().CueBall();
    PoolRule* rule = PoolGame::Rule();
    if (!cueBall || !rule) return;
    const QVector3D origin = cueBall->Position();
    const auto contact =
        Physics::SphereCast(origin, cueBall->GetRadius(), Forward(), kAimReach, Layer::Ball | Layer::Outline);
    if (!contact) return AimAtNothing(origin);

    const QVector3D ghost = origin + Forward() * contact->distance;
    CueAndGuidelines& overlay = CueAndGuidelines::Instance();
    targetBall_ = PoolBall::From(contact->node);
    if (targetBall_) {
        rule->ForbiddenBall(targetBall_);
        PredictPath(*targetBall_, ghost);
        if (rule->IsNewBie()) FavourNearbyPocket(*targetBall_);
    } else {
        overlay.Allow();
        overlay.GuidePointerAt(ghost, std::nullopt);
    }
}

/// Straight down a pocket's throat there may be no cushion to meet; the line then ends at the table's surround.
void PoolCue::AimAtNothing(QVector3D origin) {
    const auto surround = Physics::Raycast(origin, Forward(), kAimReach, Layer::GuideLine);
    if (!surround) return;
    targetBall_ = nullptr;
    CueAndGuidelines::Instance().Allow();
    CueAndGuidelines::Instance().GuidePointerAt(surround->point, std::nullopt);
}

void PoolCue::PredictPath(const PoolBall& ball, QVector3D ghost) {
    QVector3D lineOfCentres = ball.Position() - ghost;
    lineOfCentres.setY(0);
    lineOfCentres.normalize();
    CueAndGuidelines::Instance().GuidePointerAt(ghost, {{ball.Position(), lineOfCentres}});

    const auto end = Physics::SphereCast(ball.Position(), ball.GetRadius() * kPathCastShare, lineOfCentres, kAimReach,
                                         Layer::GuideLine);
    if (!end) return;
    targetPos_ = end->point;
    ballTarget->SetScreenPosition(Camera::Main().WorldToScreen(targetPos_));
}

void PoolCue::FavourNearbyPocket(const PoolBall& ball) {
    const PocketTrigger* pocket = Pools::Instance().CheckTargetNearPocket(targetPos_);
    if (pocket && Pools::PocketDistane(ball, *pocket) > kUnassistedDistance) targetPos_ = pocket->pointerPosition();
}

PoolBall* PoolCue::TargetBall() const {
    return targetBall_;
}

void PoolCue::Fire(float power) {
    // A cue ball left lifted over a taken spot is struck from the last free spot it was held over.
    PoolGame::Instance().ballInHand->PutDown();
    // The cue may have turned since the last frame's aiming step.
    turn_.Stop();
    HandleRotate();
    StruckBall().setTarget(targetBall_, targetPos_);
    StruckBall().fireBall(power, StrikeDirection(), GetHitPoint());
}

void PoolCue::Show() {
    CueAndGuidelines::Instance().ShowLine(true);
}

void PoolCue::Hide() {
    CueAndGuidelines::Instance().ShowLine(false);
}
