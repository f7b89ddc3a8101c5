#pragma once

#include "cues/widgets/cue_stats_panel.h"
#include "shell/widgets/page_view.h"
#include "shop/offers/package_bonus_configs.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/screens/shop_v2_item.h"

/// The card of one package: its cue, coins, boxes and VIP points, its price, and for the special offer a countdown.
class PackageBonusContent : public ShopV2AnimItem {
    Q_OBJECT
    QML_ELEMENT
public:
    struct Offer {
        PackageBonusConfig config;
        /// Seconds from local midnight to its end; only the special offer has one.
        std::optional<float> daySec;
    };

    WIRED(Picture, imgBg)
    WIRED(Label, txtName)
    WIRED(Label, txtMoney)
    WIRED(Label, txtTimer)
    WIRED(Node, offBadge)
    WIRED(Label, txtOff)
    WIRED(SalePanel, salePanel)
    WIRED(CueStatUI, cueStat)
    WIRED(Picture, imgCoins)
    WIRED(Label, txtCoinValue)
    WIRED(Picture, imgBox)
    WIRED(Label, txtBox)
    WIRED(Label, txtBoxValue)
    WIRED(Label, txtVIPValue)

    /// The special offer, and then the packages whose cue the player lacks.
    static std::vector<Offer> Offers();
    /// The name a card gives its boxes: one of the three sold kinds, and none for any other.
    static QString GetBoxName(BoosterType type);

    /// `where` is for the purchase log; `onBought` runs once the goods have been handed out.
    void ParseData(const Offer& offer, const QString& where, Callback<> onBought);
    Q_INVOKABLE void OnBuy();

protected:
    void Update() override;

private:
    void ShowGoods();

    Offer offer_;
    /// The local midnight from which the special offer's countdown runs: that of the day the card was filled.
    QDateTime dayStart_;
    QString where_;
    Callback<> onBought_;
};

/// The shop's page of packages.
class ShopV2PackageTabContent : public ShopV2ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, tranItems)

protected:
    Routine IeParseItems() override;
};

/// The packages one at a time. It grows out of the home screen's gift button.
class PackageBonusDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/PackageBonus/PackageBonuDialog";

    WIRED(PageView, pageView)
    OBSERVED(int, offerCount, OfferCount, 0)

    void OnShow(Callback<> callback) override;

protected:
    void AnimationShow() override;
    void AnimationHide() override;

private:
    void ParseData();
    void OnShowTab(int index);
    QVector2D GiftButtonPosition() const;
};
