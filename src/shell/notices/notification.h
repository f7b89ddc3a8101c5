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
};
