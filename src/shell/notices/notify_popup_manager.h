#pragma once

#include <any>
#include <optional>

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
    /// The whole notice, coming to rest `place` away from its own place (y-up).
    Sequence Show(QVector2D place = {});
    /// Where the panel comes to rest in its own place, in canvas units.
    QRectF RestingRect() const;

protected:
    /// What happens between coming and going, before the pause.
    virtual Tween ShowAnni() { return Sequence(this); }

private:
    Tween SlideTo(float height);
};

/// Shows notices one at a time, above the dialogs but clear of them; those that wait come newest first. A notice that
/// finds no room beside the open dialogs waits for it.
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

    void Init() override;
    void ShowNext();
    /// Rests the notices at the top of the canvas, or under the bar that the scene keeps there.
    void ComeUnderTheSceneBar();
    void StandAside();

    std::vector<NotifyData> showie_;
    bool isComplete_ = true;
    /// The notice on show, and where it rests.
    std::optional<NotifyData> showing_;
    QVector2D place_;
};
