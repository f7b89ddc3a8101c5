#pragma once

#include "shop/cosmetics/cosmetic_range.h"
#include "shop/screens/shop_v2_item.h"

/// The card of one cosmetic, with the one button or mark that fits: buy, watch, use, or in use.
class CosmeticItem : public ShopV2AnimItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/ShopV2/CosmeticCard";

    WIRED(Picture, imgItem)
    /// Stands for the plain cloth, which has no picture.
    WIRED(Node, tranNone)
    WIRED(Label, txtValue)
    WIRED(Node, tranBuy)
    WIRED(Node, tranWatch)
    WIRED(Node, tranUse)
    WIRED(Node, tranUsing)
    OBSERVED(bool, previewed, Previewed, false)

    Callback<> callbackUse;
    Callback<> callbackPreview;

    void ParseData(const Cosmetic& cosmetic);
    Q_INVOKABLE void OnClickUse();
    Q_INVOKABLE void OnClickPreview();
};

/// Shows a table with a sticker on it, one of them the player's own and the other that of a card, out of which it
/// grows.
class PreviewBubble : public CosmeticItem {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Picture, imgTable)
    WIRED(Picture, imgRails)
    WIRED(Picture, imgSticker)
    WIRED(Label, txtName)

    /// It offers what `card` offers.
    void OnShowBubble(CosmeticKind::Kind kind, const Cosmetic& cosmetic, const CosmeticItem& card);
    Q_INVOKABLE void OnHideBubble();
    void HideBubble();

private:
    QVector2D posItem_;
};
