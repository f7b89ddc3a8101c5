#pragma once

#include <any>

#include "platform/engine/tween.h"
#include "shell/core/mono_singleton.h"

/// A notice that drops in from above, stays a moment and leaves. It takes no input.
class BaseNotifyPopup : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panel)
    TUNED(float, transitionTime, 0.2f)
    /// The local height at which the panel is out of sight.
    TUNED(float, hiddenHeight, 500)

    virtual void ParseData(const std::any& /*data*/) {}
    /// The whole notice.
    Sequence Show();

protected:
    /// What happens between coming and going, before the pause.
    virtual Tween ShowAnni() { return Sequence(this); }

private:
    Tween SlideTo(float height);
};

/// Shows notices one at a time, above the dialogs; those that wait come newest first.
class NotifyPopupManager : public MonoSingleton<NotifyPopupManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class NotifyType { NONE = -1, MISSION, LEVELUP };
    static constexpr auto kTemplate = "GUI/Dialogs/Missions/MissionNotifyShowing";

    /// In the order of `NotifyType`.
    WIRED_LIST(BaseNotifyPopup, notifier)

    void Show(NotifyType type, std::any data);

private:
    struct NotifyData {
        NotifyType type;
        std::any data;
    };

    void ShowNext();

    std::vector<NotifyData> showie_;
    bool isComplete_ = true;
};
