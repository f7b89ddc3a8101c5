/*
 * Slides a panel in from below, holds it briefly and closes it without the player's help. `OnShow`
 * starts the routine that later calls `OnCloseDialog`, and the caller's callback waits in
 * `callbackDisable_` until the closing animation has ended.
 */
#include "shell/dialogs/please_wait_dialog.h"

#include "platform/engine/tween.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kWaitSeconds = 1;
constexpr float kBelowScreen = -1000;

}  // namespace

void PleaseWaitDialog::OnShow(Callback<> callback) {
    // Set before the base call, which starts the animation that reads it.
    transitionTime = kSlideSeconds;
    BaseDialog::OnShow({});
    callbackDisable_ = std::move(callback);
    // The instance may be reused, and a wait left from an earlier showing would close this one too
    // soon.
    StopAllRoutines();
    StartRoutine(CloseSoon());
}

void PleaseWaitDialog::AnimationShow() {
    panel->SetLocalPosition({0, kBelowScreen});
    Tween::Fade(this, 1, transitionTime).From(0).Id(panel);
    Tween::LocalMoveY(panel, 0, transitionTime)
        .Ease(QEasingCurve::OutBack)
        .OnComplete(this, &PleaseWaitDialog::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
}

void PleaseWaitDialog::AnimationHide() {
    // The purchase is still to come: what lies behind stays blocked.
    SetTakesInput(true);
    Tween::LocalMoveY(panel, kBelowScreen, transitionTime)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &PleaseWaitDialog::OnCompleteHide);
    Tween::Fade(this, 0, transitionTime).Id(panel);
}

void PleaseWaitDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    callbackDisable_.RunOnce();
}

Routine PleaseWaitDialog::CloseSoon() {
    // The wait includes the slide in: of 1 second, 0.4 go to the movement and about 0.6 to
    // standing still.
    co_await Seconds(kWaitSeconds);
    OnCloseDialog();
}
