#pragma once

#include "cues/widgets/cue_stats_panel.h"
#include "platform/ui/button.h"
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
    WIRED(Node, imgArrow)
    WIRED(Picture, imgPrice)
    WIRED(Label, txtPrice)
    WIRED(Button, btnUpgrade)
    /// Also the use button.
    WIRED(Button, btnBuy)
    WIRED(Label, txtBtnBuy)
    /// Says how a cue that is not for sale is won.
    WIRED(Label, txtPlayIn)

    void ParseData(const CueData& cue);
    const CueData* Data() const { return data_; }

    Q_INVOKABLE void OnClickBuyOrUse();
    Q_INVOKABLE void OnClickUpgrade();

private:
    void ShowPrice(CueUnlockType currency);
    void ShowOffer();
    void DisplayCards(bool isOn);

    const CueData* data_ = nullptr;
};

/// Keeps the shop's rows between its pages and across scenes, so that a page opens without building any.
class ShopCueCacher : public RowCacher<ShopCueCacher, ShopCueItem, 1> {
public:
    static constexpr int kScreenful = 8;
};
