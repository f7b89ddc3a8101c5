#pragma once

#include "shell/dialogs/base_dialog.h"

/// The in-match menu. The match is paused from its opening until it closes.
class GameMenuDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Settings/GameMenuDialog";

    /// Slides in from above.
    WIRED(Node, panelMenu)

    void OnCloseDialog() override;

    Q_INVOKABLE void ClickClose();
    Q_INVOKABLE void ClickCue();
    Q_INVOKABLE void ClickOption();
    Q_INVOKABLE void ClickLeave();

protected:
    void AnimationShow() override;
    void AnimationHide() override;
};
