/*
 * Draws the aim from the cue's direction and the predicted contact. GuidePointerAt lays out the
 * lines and the cue, slider changes pull the cue back, and Fire plays the thrust and fades the
 * picture. The pivot and the pull are kept between calls, so either can change and PlaceCue still
 * finds the cue's place. A new round brings back what Fire faded.
 */
#include "table/cue/cue_and_guidelines.h"

#include "cues/collection/cue_stats.h"
#include "match/rules/pool_rule.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/physics/camera.h"
#include "table/controls/fire_slider.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pools.h"

namespace {

// The lines' alpha while aiming, and the multiples of it that the two marks take.
constexpr float kLineFade = 0.3f;
constexpr float kGhostBoost = 2.5f;
constexpr float kForbiddenBoost = 4;

// Seconds.
constexpr float kCueFadeIn = 0.2f;
constexpr float kFollowThrough = 0.5f;
constexpr float kCueFadeOut = 0.5f;

}  // namespace

void CueAndGuidelines::Init() {
    // Kept before any ChangeCue can replace it, as the picture for cues that have none of their
    // own.
    plainCue_ = imgCue->GetSprite();
    forbiddenMark->SetActive(false);
    ShowLine(false);
    FireSlider::OnSliderValueChange().Add(this, &CueAndGuidelines::AdjustingChange);
    PoolRule::onNewRound().Add(this, [this](int) { RoundBegin(); });
}

void CueAndGuidelines::ShowLine(bool isOn) {
    panel->SetActive(isOn);
}

void CueAndGuidelines::ChangeCue(const CueStats* stats) {
    aimLength_ = stats ? stats->aimLength : 0;
    imgCue->SetSprite(stats && !stats->sprCue.isEmpty() ? stats->sprCue : plainCue_);
}

float CueAndGuidelines::GuideLength() const {
    // A null cue leaves aimLength_ at 0, so this floor is what gives it a guide. The upper limit
    // applies only once the tutorial is completed.
    const float length = std::max(aimLength_, CueStats::MIN_AIM);
    return TutorialDatas::IsTutorialCompleted() ? std::min(length, CueStats::MAX_AIM) : length;
}

void CueAndGuidelines::GuidePointerAt(QVector3D ghost, std::optional<BallPath> path) {
    const QVector2D ghostPoint = Camera::Main().WorldToScreen(ghost);
    // Must be set before PlaceCue, which measures the pull from it.
    pivot_ = Pools::Instance().CueBall()->GetScreenPosition();
    ghostBall->SetScreenPosition(ghostPoint);
    forbiddenMark->SetScreenPosition(ghostPoint);
    aimLine->Lay(pivot_, GetPointerDirection(), pivot_.distanceToPoint(ghostPoint));
    // Yaw runs clockwise from table forward, while rotation runs from the right axis: yaw 0
    // becomes 90 and yaw 90 becomes 0.
    cueNode->SetRotation(90 - PoolCue::Instance().LocalCueAngle());
    PlaceCue();

    // Allow does not show the paths itself; they return here, so it has to be called before this
    // method.
    ShowPaths(path && !forbidden_);
    if (path) LayPaths(ghostPoint, *path);
}

/// The fuller the hit, the more of the guide length goes to the aimed ball.
void CueAndGuidelines::LayPaths(QVector2D ghost, const BallPath& path) {
    const Camera& camera = Camera::Main();
    const QVector2D aim = GetPointerDirection();
    const QVector2D onward = camera.Project(path.direction).normalized();
    // The cosine of the angle between the aim and the ball's path: 1 for a head-on hit, 0.5 at 60
    // degrees, where each ball gets half of the guide length.
    const float fullness = std::clamp(QVector2D::dotProduct(aim, onward), 0.f, 1.f);
    targetBallLine->Lay(camera.WorldToScreen(path.from), onward, fullness * GuideLength());
    // Taking away the part of the aim along the ball's path leaves the part at right angles to it,
    // which is the way the cue ball goes on.
    cueBallLine->Lay(ghost, (aim - fullness * onward).normalized(), (1 - fullness) * GuideLength());
}

void CueAndGuidelines::ShowPaths(bool shown) {
    targetBallLine->SetActive(shown);
    cueBallLine->SetActive(shown);
}

void CueAndGuidelines::PlaceCue() {
    // With a strength of 110, a pull of 0.5 puts the cue 55 units behind the cue ball.
    cueNode->SetScreenPosition(pivot_ - GetPointerDirection() * cueOffset_ * cuePullStrength);
}

QVector2D CueAndGuidelines::GetPointerDirection() const {
    return Camera::Main().Project(PoolCue::Instance().Forward()).normalized();
}

void CueAndGuidelines::Forbidden() {
    SetForbidden(true);
    ShowPaths(false);
}

void CueAndGuidelines::Allow() {
    SetForbidden(false);
}

void CueAndGuidelines::SetForbidden(bool forbidden) {
    forbidden_ = forbidden;
    forbiddenMark->SetActive(forbidden);
    ghostBall->SetActive(!forbidden);
}

void CueAndGuidelines::SetCueOffset(float pull) {
    cueOffset_ = pull;
    PlaceCue();
}

void CueAndGuidelines::AdjustingChange(float value) {
    ShowLine(true);
    SetCueOffset(value);
}

void CueAndGuidelines::RoundBegin() {
    // The strike's sequence is tied to this picture and could otherwise fade the cue out in the
    // new round.
    Tween::Kill(imgCue);
    ShowLine(true);
    SetCueOffset(0);
    SetFade(kLineFade);
    Tween::Fade(imgCue, 1, kCueFadeIn);
}

void CueAndGuidelines::SetFade(float alpha) {
    for (GuideLine* line : {aimLine, cueBallLine, targetBallLine}) line->SetFade(alpha);
    // An alpha of 0.3 gives the ghost ball 0.75 and the mark 1.2.
    ghostBall->SetAlpha(kGhostBoost * alpha);
    forbiddenMark->SetAlpha(kForbiddenBoost * alpha);
}

void CueAndGuidelines::Fire(float time) {
    SetFade(0);
    // Starts from the pull that the slider last announced and moves the cue through SetCueOffset,
    // so cueOffset_ ends at 0.
    Tween thrust = Tween::Value(this, cueOffset_, 0, time, [this](float pull) { SetCueOffset(pull); });
    // With a thrust of 0.1 seconds the cue is gone after 1.1: 0.1 forward, 0.5 at rest and 0.5
    // fading.
    Sequence(imgCue)
        .Append(thrust.Ease(QEasingCurve::Linear))
        .AppendInterval(kFollowThrough)
        .Append(Tween::Fade(imgCue, 0, kCueFadeOut));
}
