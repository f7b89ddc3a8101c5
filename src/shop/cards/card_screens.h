#pragma once

#include <QHash>
#include <QPointer>

#include "cues/widgets/cue_stats_panel.h"
#include "cues/widgets/ui_card_cue.h"
#include "shell/home/base_icon.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/screens/shop_v2_item.h"

/// The cards of one cue that are on offer.
class ShopCardV2Item : public ShopV2AnimItem {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(UICardCue, card)
    WIRED(Label, txtCueName)
    WIRED(Label, txtLevel)
    WIRED(CueStatsPanel, cueStats)
    WIRED(Picture, imgCardFill)
    WIRED(Label, txtCardCount)
    WIRED(Node, goLock)
    /// In the lock's place once the cue is unlocked: the second picture when it has the cards for its next level.
    WIRED(Picture, imgArrow)
    TUNED(QStringList, sprArrow, {})
    WIRED(Label, txtCoin)
    WIRED(Node, tranBuy)
    WIRED(Node, tranMax)
    WIRED(Button, btFree)
    WIRED(Button, btWatch)

    void ParseData(const ShopCardData& entry);
    /// The free and the video card take no second tap, so that one card cannot be taken twice.
    Q_INVOKABLE void OnClickFree();
    Q_INVOKABLE void OnClickWatch();
};

/// The shop's page of cue cards, with the time to the next rotation.
class ShopV2CardTabContent : public ShopV2ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, tranItems)
    WIRED(Label, txtTimer)

protected:
    Routine IeParseItems() override;
    void Update() override;

private:
    /// A new rotation: the rows of the last one go, and the new cues come in one by one.
    void ResetData();
    void OnBuy(std::shared_ptr<ShopCardData> entry);
    void Bind(ShopCardV2Item& row, const std::shared_ptr<ShopCardData>& entry);

    /// The row of each cue on offer.
    QHash<QString, QPointer<ShopCardV2Item>> dicItems_;
};

/// The home screen's way to the card shop, marked while a card is free or costs only a video.
class IconFreeCard : public NotiIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, notiFree)

    void OnClickIcon() override;

protected:
    void Init() override;
    void Clear() override;

private:
    void OnChangeValue(ShopCardType type);
};

/// The home screen's shop button, marked like the free card's icon.
class IconShopV2 : public IconFreeCard {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Opens the shop on its first page.
    void OnClickIcon() override;
};
