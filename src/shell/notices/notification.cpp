#include "shell/notices/notification.h"

#include "platform/engine/tween.h"

void Notification::ShowNotification(const QString& message) {
    constexpr float kAboveScreen = 120;
    constexpr float kSlideSeconds = 0.2f;

    txtMessage->SetText(message);
    Tween::Kill(this);
    panel->SetLocalPosition({0, kAboveScreen});
    panel->SetActive(true);
    Sequence(this)
        .Append(Tween::LocalMoveY(panel, 0, kSlideSeconds).Ease(QEasingCurve::Linear))
        .AppendInterval(1)
        .Append(Tween::LocalMoveY(panel, kAboveScreen, kSlideSeconds).Ease(QEasingCurve::Linear))
        .AppendCallback([this] { panel->SetActive(false); });
}
