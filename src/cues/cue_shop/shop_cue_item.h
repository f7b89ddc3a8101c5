#pragma once

#include "cues/widgets/cue_stats_panel.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/particles.h"
#include "shell/widgets/row_cacher.h"

/// One row of the cue shop: a cue, how far it has come, and the buttons that buy, use and upgrade it.
class ShopCueItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "GUI/Dialogs/ShopCue/CueRow";

    WIRED(CueStatUI, plate)
    WIRED(Label, txtLevel)
    /// The card panel.
    WIRED(Node, goUpgrade)
    WIRED(Picture, imgCardFill)
    WIRED(Label, txtCardCount)
    WIRED(Node, goLock)
    WIRED(Picture, imgArrow)
    /// Sparkles by the arrow while an upgrade can be made.
    WIRED(Particles, particleUpgrade)
    WIRED(Picture, imgPrice)
    WIRED(Label, txtPrice)
    WIRED(Button, btnUpgrade)
    /// Also the use button.
    WIRED(Button, btnBuy)
    WIRED(Label, txtBtnBuy)
    /// Says how a cue that is not for sale is won.
    WIRED(Label, txtPlayIn)
    /// The arrow of an owned cue: [0] while it cannot be upgraded, [1] once it can.
    TUNED(QStringList, sprArrow, {})

    /// With `needFade` the row fades in, as when a page fills; without, it shows at once.
    void ParseData(const CueData& cue, bool needFade = false);
    const CueData* Data() const { return data_; }

    Q_INVOKABLE void OnClickBuyOrUse();
    Q_INVOKABLE void OnClickUpgrade();

private:
    void ShowPrice(CueUnlockType currency);
    void ShowOffer();
    void DisplayCards(bool isOn);
    void ShowUpgrade(bool upgradable);

    const CueData* data_ = nullptr;
    Tween fade_;
};

/// Keeps the shop's rows between its pages and across scenes, so that a page opens without building any.
class ShopCueCacher : public RowCacher<ShopCueCacher, ShopCueItem, 1> {
public:
    static constexpr int kScreenful = 8;
};
