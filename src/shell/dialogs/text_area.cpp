#include "shell/dialogs/text_area.h"

#include "platform/engine/tween.h"
#include "shell/core/game_manager.h"
#include "shell/core/invoker.h"

namespace {

/// How often a toast that has no room beside the open dialogs looks again.
constexpr float kRetrySeconds = 0.25f;

}  // namespace

void TextArea::Init() {
    MonoSingleton::Init();
    GameManager::Instance().OnShowingDialog.Add(this, &TextArea::StandAside);
}

void TextArea::ShowMessage(const QString& text) {
    if (isComplete_)
        Show(text);
    else
        messages_.append(text);
}

void TextArea::Show(const QString& text) {
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kReadingSeconds = 2;
    constexpr float kMargins = 20;

    isComplete_ = false;
    m_Text->SetText(text);
    panel->setWidth(std::min(m_Text->PreferredWidth() + kMargins, float(width()) - kMargins));
    SetLocalPosition({});
    const std::optional<QVector2D> place = GameManager::Instance().ClearOfDialogs(PanelRect());
    if (!place) {
        Invoker::Invoke({this, [this, text] { Show(text); }}, kRetrySeconds);
        return;
    }
    SetLocalPosition(*place);
    Sequence(this)
        .Append(Tween::Fade(panel, 1, kFadeSeconds).Ease(QEasingCurve::Linear))
        .AppendInterval(kReadingSeconds)
        .Append(Tween::Fade(panel, 0, kFadeSeconds).Ease(QEasingCurve::Linear))
        .OnComplete(this, &TextArea::ShowNext);
}

/// A dialog that opens over the text on show puts it out, and it comes again when there is room for it.
void TextArea::StandAside() {
    if (isComplete_ || !Tween::IsTweening(this) || GameManager::Instance().ClearOfDialogs(PanelRect()) == QVector2D())
        return;
    Tween::Kill(this);
    panel->SetAlpha(0);
    Show(m_Text->Text());
}

QRectF TextArea::PanelRect() const {
    return GameManager::InCanvas(this, {panel->position(), panel->size()});
}

void TextArea::ShowNext() {
    isComplete_ = true;
    if (!messages_.isEmpty()) Show(messages_.takeLast());
}
