/*
 * Passes the chosen contact point and masse angle to the cue and mirrors them in the dots, the
 * text and the icon. Touches count only while the panel is shown, and each new round hides it and
 * clears both choices.
 */
#include "table/controls/siding.h"

#include <QtMath>

#include "match/rules/pool_rule.h"
#include "platform/engine/tween.h"
#include "table/cue/pool_cue.h"

namespace {

constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kIconTurnSeconds = 0.2f;
constexpr int kSteepestMasse = 90;

}  // namespace

void Siding::Awake() {
    panel->SetActive(false);
    panel->SetAlpha(0);
    panelMask->SetActive(false);
    PoolRule::onNewRound().Add(this, [this](int) { ResetAnchorOffset(); });
}

void Siding::ShowSiding() {
    FadePanel(true);
}

void Siding::HideSiding() {
    FadePanel(false);
}

void Siding::FadePanel(bool isShow) {
    if (isShow == isShow_) return;
    isShow_ = isShow;
    panel->SetActive(true);
    panelMask->SetActive(true);
    Tween::Kill(panel);
    // The mask is up during fades in both directions; at the end the panel stays active only if it
    // was last asked to show.
    Tween::Fade(panel, isShow ? 1 : 0, kPanelFadeSeconds).Ease(QEasingCurve::Linear).OnComplete(this, [this] {
        panel->SetActive(isShow_);
        panelMask->SetActive(false);
    });
}

void Siding::OnSiding(QVector2D position) {
    if (isShow_) SetContactPoint(sidingAnchor->OffsetAt(position));
}

void Siding::OnCueDrag(QVector2D position) {
    if (!isShow_) return;
    const QVector2D toFinger = position - masseCue->ScreenPosition();
    const float degrees = qRadiansToDegrees(std::atan2(toFinger.y(), toFinger.x()));
    // A finger at (30, 30) from the cue gives 45 degrees; (-30, 30) gives 135, held to 90; one
    // below gives a negative angle, held to 0.
    SetMasseAngle(std::clamp(int(degrees), 0, kSteepestMasse));
}

void Siding::SetContactPoint(QVector2D offset) {
    sidingAnchor->GlideTo(offset);
    buttonAnchor->GlideTo(offset);
    PoolCue::Instance().Siding(offset);
}

void Siding::SetMasseAngle(int angle) {
    masseCue->SetRotation(float(angle));
    masseText->SetText(QStringLiteral("%1°").arg(angle));
    PoolCue::Instance().VerticalRotate(float(angle));
    Tween::Kill(masseIcon);
    Tween::Rotate(masseIcon, float(angle), kIconTurnSeconds);
}

void Siding::ResetAnchorOffset() {
    HideSiding();
    // Goes past OnSiding and OnCueDrag, which would ignore the reset now that isShow_ is false.
    SetContactPoint({});
    SetMasseAngle(0);
}
