// The pages that sell avatars, borders, stickers and tables, in the shop and behind the player's avatar.
#pragma once

#include "player_data/widgets/user_avatar.h"
#include "shell/widgets/child_tab_content.h"
#include "shop/cosmetics/cosmetic_item.h"
#include "shop/screens/shop_v2_dialog.h"

/// Keeps the cards of one kind of cosmetic, and sells, applies and previews them. A page holds one.
class CosmeticCounter : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    TUNED(CosmeticKind::Kind, kind, CosmeticKind::Kind::Avatar)
    /// The parent of the cards.
    WIRED(Node, panel)
    /// Where an avatar or a border is tried on, and where a table or a sticker is.
    WIRED_OPTIONAL(UserAvatar, userAvatar)
    WIRED_OPTIONAL(PreviewBubble, previewBubble)
    /// In the shop only a border is confirmed, and every sale follows the please-wait dialog.
    TUNED(bool, inShop, false)

    Callback<> onBuying;
    Callback<> onNotEnough;

    int Stock() const { return int(Range().List().size()); }
    /// Refreshes the cards, and adds those of the first `count` entries that have none, one by one.
    Routine Fill(int count);

private:
    const CosmeticRange& Range() const { return CosmeticRange::Of(kind); }
    void AddCard(const Cosmetic& cosmetic);
    void Refresh();
    void Preview(const QString& id);
    void Use(const QString& id);
    void OnBuy(const QString& id);
    void Offer(const QString& id);
    void Sell(const QString& id);

    QHash<QString, CosmeticItem*> cards_;
    /// The player's own picture, first among the avatars when it is offered.
    QPointer<Node> socialAvatar_;
};

/// One row of the shop's last page: a few cards at first, and more on request.
class ShopV2CustomizeTab : public ChildTabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(CosmeticCounter, counter)

protected:
    Routine IeParseItems() override;
};

/// The shop's last page.
class ShopV2CustomizeTabContent : public ShopV2ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED_LIST(ShopV2CustomizeTab, childTabs)
    WIRED(PreviewBubble, previewBubble)

    void OnInit() override;
    void OnHide(int index) override;

protected:
    void OnDisable() override { previewBubble->HideBubble(); }
};

/// A page that lists all of a kind. A player who is short of coins is offered the video ladder.
class SocialShopTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(CosmeticCounter, counter)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AnimationHide() override { OnCompleteHide(); }
};

/// The cosmetics dialog behind the player's avatar.
class SocialShop : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Users/SocialShop";

    WIRED(TabBase, tabController)

    static void OpenAvatars();
    void OnShowTab(int index) { tabController->ChangeTab(index); }
};
