#pragma once

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/particles.h"
#include "platform/ui/picture.h"
#include "shell/dialogs/base_dialog.h"
#include "shop/vip/vip_configs.h"

/// One tier's line of the VIP board.
class VIPBoardItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgTier)
    /// The points needed, and then the five bonuses in the table's order.
    WIRED_LIST(Label, columns)
    /// Shown behind the player's own tier.
    WIRED(Picture, panelShow)

    void ParseData(const VIPConfig& config);
};

/// Every VIP tier with its bonuses, and the player's way to the next.
class VIPBoardDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/VIPDialog/VIPDialog";

    /// The parent of one `VIPBoardItem` for each tier above the first.
    WIRED(Node, readyItems)
    WIRED(Picture, imgCurTier)
    WIRED(Picture, imgNxtTier)
    WIRED(Label, txtCurTier)
    WIRED(Label, txtNxtTier)
    WIRED(Picture, fillProgress)
    WIRED(Label, txtStatus)

    void OnShow(Callback<> callback) override;
};

/// Turns the badge of the tier below into that of the tier just reached.
class VIPTierUPDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/VIPDialog/VIPTierUPDialog";

    WIRED(Picture, imgTier)
    WIRED(Particles, gParticle)
    WIRED(Button, btnCloseDialog)

    /// Opens it if a tier has been reached and not yet announced, and tells whether it did.
    static bool ShowIfDue();

    void OnShow(Callback<> callback) override;

protected:
    void OnCompleteShow() override;
};
