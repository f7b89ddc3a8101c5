/*
 * Takes a dialog through opening and closing, with `open_` as the state that both directions
 * share. Each direction first kills the other's tweens, and the completion of an animation tells
 * whoever waits.
 */
#include "shell/dialogs/base_dialog.h"

#include "platform/engine/tween.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"

void BaseDialog::OnShow(Callback<> callback) {
    open_ = true;
    SetActive(true);
    SetTakesInput(true);
    callbackShow_ = std::move(callback);
    Tween::Kill(panel);
    AnimationShow();
}

void BaseDialog::OnHide() {
    open_ = false;
    SetTakesInput(false);
    Tween::Kill(panel);
    AnimationHide();
}

void BaseDialog::OnCloseDialog() {
    // The flag is cleared before the listeners run, so a second call, even from one of them, ends
    // here.
    if (!std::exchange(open_, false)) return;
    OnClosing.RaiseOnce();
    // A listener may have shown the dialog again, and then it must not be hidden.
    if (!open_) GameManager::Instance().OnHideDialog(this);
}

void BaseDialog::ClickCloseDialog() {
    OnCloseDialog();
    SoundManager::Instance().PlayButtonClick();
}

void BaseDialog::AnimationShow() {
    Tween::Scale(panel, 1, transitionTime)
        .From(0)
        .Ease(QEasingCurve::OutBack)
        .OnComplete(this, &BaseDialog::OnCompleteShow);
    // This tween's target is the dialog, so only the id lets `Tween::Kill(panel)` stop it.
    Tween::Fade(this, 1, transitionTime).From(0).Id(panel);
    SoundManager::Instance().Play("snd_PanelIn");
}

void BaseDialog::OnCompleteShow() {
    callbackShow_.RunOnce();
}

void BaseDialog::AnimationHide() {
    Tween::Scale(panel, 0, transitionTime).Ease(QEasingCurve::Linear).OnComplete(this, &BaseDialog::OnCompleteHide);
    Tween::Fade(this, 0, transitionTime).Id(panel);
}

void BaseDialog::OnCompleteHide() {
    OnClosed.RaiseOnce();
    if (!open_) SetActive(false);  // a listener may have opened it again
}

void BaseDialog::componentComplete() {
    Node::componentComplete();
    FillParent();
}
