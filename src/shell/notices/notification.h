#pragma once

#include "platform/ui/label.h"
#include "shell/core/mono_singleton.h"

/// One line that slides in from the top of the screen and out again, clear of the open dialogs.
class Notification : public MonoSingleton<Notification> {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/Common/Notification";

    WIRED(Node, panel)
    WIRED(Label, txtMessage)

    void ShowNotification(const QString& message);

private:
    void Init() override;
    void StandAside();
    /// Where the panel comes to rest in its own place, in canvas units.
    QRectF RestingRect() const;

    /// Where the line on show rests, from its own place (y-up).
    QVector2D place_;
};
