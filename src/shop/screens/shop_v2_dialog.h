#pragma once

#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/scroll_tab.h"
#include "shop/cosmetics/preview_bubble.h"

enum class ShopV2TabId { CASH, COIN, PACKAGE, BOX, CARD, CUSTOMIZE };

/// A page of the shop.
class ShopV2ScrollTabContent : public ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Tells the player that money is short, or that a purchase failed.
    Callback<> OnNotEnought;
    /// Brings the page into view.
    Callback<> OnShowMyTab;

protected:
    void OnEnable() override;
};

/// The shop's tab strip. It gives each page its way to ask for attention and to complain.
class ShopV2ScrollTab : public ScrollTab {
    Q_OBJECT
    QML_ELEMENT
public:
    void InitTab(int index) override;

private:
    void OnShowMyTab(int index);
    void Complain(ShopV2TabId page);
};

/// The shop: six pages in one scroll.
class ShopV2Dialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/ShopV2/ShopV2Dialog";

    WIRED(ShopV2ScrollTab, tab)
    WIRED(PreviewTableBubble, previewTable)
    WIRED(PreviewStickerBubble, previewSticker)

    /// Opens the shop, and turns to `page` if one is given.
    static ShopV2Dialog* Open(std::optional<ShopV2TabId> page = std::nullopt);
    /// Turns the shop to `page` at once when it is the top dialog; otherwise opens it there.
    static void TurnTo(ShopV2TabId page);
    /// Each says what is short, and leads to the page that sells it.
    static void ShowMoreCash();
    static void ShowMoreCoin();
    static void ShowErrorPurchare();

    void OnShow(Callback<> callback) override;
    void OnShowTab(ShopV2TabId page);
    /// Folds an open preview too.
    void ClickCloseDialog() override;

protected:
    void AnimationShow() override;
    void AnimationHide() override;
    void OnCompleteShow() override;
};
