#pragma once

#include <QPointer>

#include "platform/ui/particles.h"
#include "shell/widgets/text_currency.h"
#include "shop/catalogue/shop_configs.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/video_bonus/video_front_ends.h"

/// The page that sells cash for real money.
class ShopV2CashTabContent : public ShopV2ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, tranItems)

protected:
    Routine IeParseItems() override;

private:
    void ClickBuy(const ShopCashConfig& pack);
    void Grant(const ShopCashConfig& pack);
};

/// The page that sells coins for cash, after a card that gives some for a video.
class ShopV2DealTabContent : public ShopV2ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(ShopV2FreeCoinItem, freeItem)
    WIRED(Node, tranItems)

protected:
    Routine IeParseItems() override;

private:
    void ClickBuy(const ShopCoinConfig& pack, const Node* card);
};

/// Thanks the player for a purchase of cash.
class PurchaseSuccessDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Shops/PurchaseSuccessDialog";

    WIRED(TextCurrency, value)
    WIRED(Particles, gParticle)
    BoosterCommodity data;

    void OnShow(Callback<> callback) override;

protected:
    void OnCompleteHide() override;
};

/// Sells a pack of coins for cash as the shop does: with a question when it takes more than a third of the cash, and
/// after the please-wait dialog. `card` is where the coins fly from.
void BuyCoinPack(Node& owner, const ShopCoinConfig& pack, const Node* card, Callback<> notEnough, Callback<> bought);

/// A pack of coins of the deal dialog, sold at half of the price shown crossed out beside it.
class DealShopItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(TextCurrency, txtValue)
    WIRED(Label, txtMoney)
    WIRED(Label, txtOldMoney)
    /// Each shows the pack's picture.
    WIRED_LIST(Picture, imgIcons)
    WIRED(Label, txtVPValue)

    void ParseData(const ShopCoinConfig& config, Callback<const ShopCoinConfig&> callback);
    Q_INVOKABLE void ClickBuy();

private:
    ShopCoinConfig config_;
    Callback<const ShopCoinConfig&> callback_;
};

/// Shows three coin packs as a deal. Closing it without a purchase leads to an ad or to the video ladder.
class DealShopDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Shops/DealShopDialogs";
    static constexpr auto kItemPath = "GUI/Dialogs/Shops/DealShopItem";
    static constexpr int kCards = 3;
    /// Canvas units by which each card is shorter than the one before it.
    static constexpr qreal kShorterBy = 20;

    WIRED(Node, panelShop)

    void OnShow(Callback<> callback) override;

protected:
    void OnCompleteHide() override;

private:
    void ClickBuy(const ShopCoinConfig& pack, const Node* card);

    std::vector<QPointer<DealShopItem>> readyItems;
    bool isBuyIap = false;
};

/// A frame that leads on to the video ladder.
class PiggyBankDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/PiggyBanks/PiggyBankDialogs";

protected:
    void OnCompleteHide() override;
};
