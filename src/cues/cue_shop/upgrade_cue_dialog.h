#pragma once

#include "cues/collection/cue_data.h"
#include "cues/cue_shop/upgrade_show.h"
#include "platform/ui/button.h"
#include "shell/dialogs/base_dialog.h"

/// Celebrates the upgrade that its cue has just had. It cannot be closed while the bars grow.
class UpgradeCueDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/ShopCue/UpgradeCueDialog";

    WIRED(UpgradeShow, show)
    WIRED(Label, txtName)
    WIRED(Button, btnClose)
    WIRED(Button, btnUse)
    WIRED(Label, txtUse)
    const CueData* data = nullptr;

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void OnClickUse();

protected:
    void OnCompleteShow() override;
    void OnCompleteHide() override;
};
