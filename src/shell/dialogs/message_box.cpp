/*
 * Runs one shared box for notices and questions. `ShowMessageBox` opens it with defaults, and the
 * chained setters then replace callbacks and labels. Each button goes through `Answer`, which
 * closes the box and runs the callback stored for that button; OK and Yes share `callbackYes_`.
 */
#include "shell/dialogs/message_box.h"

#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kBoxSeconds = 0.3f;

QString OrTerm(const QString& text, const QString& key) {
    return text.isEmpty() ? LanguageManager::GetString(key, LanguageCategory::Commons) : text;
}

}  // namespace

MessageBox& MessageBox::ShowMessageBox(const QString& title, const QString& content) {
    OnShow();
    txtTitle->SetText(title);
    txtContent->SetText(content);
    // The instance is reused, so callbacks, buttons and labels of the last message are reset here.
    // Setters chained by the caller come later and win.
    return SetEvent({}).SetButtonOk({}).SetButtonYes({}).SetButtonNo({});
}

MessageBox& MessageBox::SetEvent(Callback<> callback) {
    // The two-callback form also clears `callbackNo_` and shows Yes and No, so
    // `ShowButtons(false)` has to follow it.
    SetEvent(std::move(callback), {});
    ShowButtons(false);
    return *this;
}

MessageBox& MessageBox::SetEvent(Callback<> callbackYes, Callback<> callbackNo) {
    callbackYes_ = std::move(callbackYes);
    callbackNo_ = std::move(callbackNo);
    ShowButtons(true);
    return *this;
}

MessageBox& MessageBox::SetButtonOk(const QString& text) {
    txtOk->SetText(text.isEmpty() ? "OK" : text);
    return *this;
}

MessageBox& MessageBox::SetButtonYes(const QString& text) {
    txtYes->SetText(OrTerm(text, "TITLE_YES"));
    return *this;
}

MessageBox& MessageBox::SetButtonNo(const QString& text) {
    txtNo->SetText(OrTerm(text, "TITLE_NO"));
    return *this;
}

void MessageBox::CloseMessageBox() {
    // Callbacks are dropped even when the box is already closed.
    callbackYes_ = callbackNo_ = {};
    if (!std::exchange(open_, false)) return;
    // Both animations run on `this`. Reopening during the fade therefore kills the sequence whose
    // last step would deactivate the box.
    Tween::Kill(this);
    Sequence(this)
        .Append(Tween::Fade(canvasGroup, 0, kBoxSeconds).Ease(QEasingCurve::Linear))
        .Join(Tween::Scale(panel, 0, kBoxSeconds).Ease(QEasingCurve::Linear))
        .AppendCallback([this] { canvasGroup->SetActive(false); });
}

void MessageBox::OnClickOk() {
    Answer(callbackYes_);
}
void MessageBox::OnClickYes() {
    Answer(callbackYes_);
}
void MessageBox::OnClickCancel() {
    Answer(callbackNo_);
}

void MessageBox::OnShow() {
    open_ = true;
    canvasGroup->SetActive(true);
    Tween::Kill(this);
    Sequence(this)
        .Append(Tween::Fade(canvasGroup, 1, kBoxSeconds).From(0).Ease(QEasingCurve::Linear))
        .Join(Tween::Scale(panel, 1, kBoxSeconds).From(0).Ease(QEasingCurve::Linear));
}

void MessageBox::ShowButtons(bool twoButtons) {
    btnOk->SetActive(!twoButtons);
    btnLeft->SetActive(twoButtons);
    btnRight->SetActive(twoButtons);
}

/// The box closes before the callback runs, so that the callback may open it again.
void MessageBox::Answer(Callback<> callback) {
    // `callback` is taken by value because closing empties both members; a reference to one of
    // them would have nothing left to run.
    CloseMessageBox();
    callback();
    SoundManager::Instance().PlayButtonClick();
}
