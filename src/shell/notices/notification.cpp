/*
 * Slides a one-line message down from above, holds it for a second and takes it up again, 1.4
 * seconds in all. It looks for a place clear of open dialogs, and tries again later when there is
 * none.
 */
#include "shell/notices/notification.h"

#include "platform/engine/tween.h"
#include "shell/core/game_manager.h"
#include "shell/core/invoker.h"

void Notification::Init() {
    MonoSingleton::Init();
    GameManager::Instance().OnShowingDialog.Add(this, &Notification::StandAside);
}

void Notification::ShowNotification(const QString& message) {
    constexpr float kAboveScreen = 120;
    constexpr float kSlideSeconds = 0.2f;
    constexpr float kRetrySeconds = 0.25f;

    txtMessage->SetText(message);
    const std::optional<QVector2D> place = GameManager::Instance().ClearOfDialogs(RestingRect());
    // No room: the same message is tried again every quarter of a second until a place is found.
    if (!place) {
        Invoker::Invoke({this, [this, message] { ShowNotification(message); }}, kRetrySeconds);
        return;
    }
    // A newer message cuts short the one on show.
    Tween::Kill(this);
    // Kept for StandAside, which must test where the line really is and not its usual place.
    place_ = *place;
    panel->SetLocalPosition({place->x(), place->y() + kAboveScreen});
    panel->SetActive(true);
    Sequence(this)
        .Append(Tween::LocalMoveY(panel, place->y(), kSlideSeconds).Ease(QEasingCurve::Linear))
        .AppendInterval(1)
        .Append(Tween::LocalMoveY(panel, place->y() + kAboveScreen, kSlideSeconds).Ease(QEasingCurve::Linear))
        .AppendCallback([this] { panel->SetActive(false); });
}

/// A dialog that opens over the line on show takes it away, and it comes again when there is room for it.
void Notification::StandAside() {
    // The sequence runs for the line's whole time on show, the pause included, so no tween means
    // nothing to move.
    if (!Tween::IsTweening(this) || GameManager::Instance().IsClearOfDialogs(RestingRect(), place_)) return;
    Tween::Kill(this);
    panel->SetActive(false);
    ShowNotification(txtMessage->Text());
}

QRectF Notification::RestingRect() const {
    const QSizeF size = panel->size();
    // Centred in this node: with a width of 1000 and a panel of 200, the left edge is at 400.
    return GameManager::InCanvas(this, {QPointF(width() - size.width(), height() - size.height()) / 2, size});
}
