#pragma once

#include "shop/catalogue/shop_box_configs.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/screens/shop_v2_item.h"

/// The card of a box that is sold for cash, singly or in threes. It also opens those the player holds.
class ShopBoxV2Item : public ShopV2Item {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtCashX3)
    WIRED(Label, txtNum)
    WIRED(Node, tranOpen)

    /// Fills `panel` with a card for each box. `onBuying` runs as a purchase begins.
    static Routine FillShelf(Node* panel, Callback<> onBuying);

    Q_INVOKABLE void OnClickBuy(int count);
    Q_INVOKABLE void OnClickOpen();

private:
    void ParseData(const ShopBoxConfig& config);
    void ShowCount(qint64 held);
    void BuyBox(int count, qint64 cost);

    ShopBoxConfig config_;
};

/// The shop's page of boxes.
class ShopV2BoxTabContent : public ShopV2ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, tranItems)

protected:
    Routine IeParseItems() override { return ShopBoxV2Item::FillShelf(tranItems, OnShowMyTab); }
};

/// The same boxes in a dialog of their own.
class ShopBoxV2Dialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/ShopBoxV2/ShopBoxV2Dialog";

    WIRED(Node, tranItems)

protected:
    void OnCompleteShow() override;
};
