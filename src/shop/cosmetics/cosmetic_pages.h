// The pages that sell avatars, borders, stickers and tables: four rows of the shop's last page, the four tabs of the
// social shop behind the player's avatar, and four pages that list a whole kind at once. Each family differs from
// the others only in how it sells; each page of a family only in the kind on its shelf.
#pragma once

#include "shell/widgets/child_tab_content.h"
#include "shop/cosmetics/cosmetic_shelf.h"
#include "shop/screens/shop_v2_dialog.h"

/// One row of the shop's last page: a few entries at first, and more on request.
class ShopV2CustomizeChildTab : public ChildTabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Where avatars and borders are tried on.
    WIRED_OPTIONAL(UserAvatar, userAvatar)
    /// Where stickers and tables are.
    WIRED_OPTIONAL(PreviewTableAndStickerBubble, previewBubble)

    void OnInit() override;
    void OnShowMore() override;

protected:
    virtual CosmeticShelf* Shelf() { return nullptr; }
    Routine IeParseItems() override;

private:
    bool byMore_ = false;
};

class ShopV2CustomizeAvatarTab : public ShopV2CustomizeChildTab {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    AvatarShelf shelf_{*this};
};

class ShopV2CustomizeBorderTab : public ShopV2CustomizeChildTab {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    BorderShelf shelf_{*this};
};

class ShopV2CustomizeStickerTab : public ShopV2CustomizeChildTab {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    StickerShelf shelf_{*this};
};

class ShopV2CustomizeTableTab : public ShopV2CustomizeChildTab {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    TableShelf shelf_{*this};
};

/// The shop's last page.
class ShopV2CustomizeTabContent : public ShopV2ScrollTabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED_LIST(ShopV2CustomizeChildTab, childTabs)
    WIRED(PreviewTableBubble, previewTable)
    WIRED(PreviewStickerBubble, previewSticker)
    WIRED(ScrollTab, scrollTab)

    void OnInit() override;
    void OnHide(int index) override;

protected:
    /// Finishes the rows of a shop that was closed while they were filling.
    void OnEnable() override;
    void OnDisable() override;
};

/// A tab of the social shop: it lists a whole kind, and sends a player short of coins to the video ladder.
class SocialShopTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The parent of the rows.
    WIRED(Node, tranItems)
    /// Stopped before a bubble grows out of a row.
    WIRED_OPTIONAL(ScrollView, scroll)
    WIRED_OPTIONAL(PreviewTableAndStickerBubble, previewBubble)

    void OnShow(int index, std::any showData) override;
    /// Hides the bubble at once.
    void OnHide(int index) override;
    void ParseData();

protected:
    virtual CosmeticShelf* Shelf() { return nullptr; }
    /// Binds every row, building the missing ones one at a time.
    virtual Routine IeParseItems();
    void AnimationHide() override { OnCompleteHide(); }
};

class ShopAvatarTabContent : public SocialShopTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    /// One fill at a time.
    Routine IeParseItems() override;
    /// A hidden page's fill has stopped.
    void OnDisable() override { onParseData_ = false; }
    AvatarShelf shelf_{*this};
    bool onParseData_ = false;
};

class ShopBorderTabContent : public SocialShopTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    BorderShelf shelf_{*this};
};

class ShopStickerTabContent : public SocialShopTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    StickerShelf shelf_{*this};
};

class ShopTableTabContent : public SocialShopTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    TableShelf shelf_{*this};
};

/// A page that lists a whole kind at once, refilled each time it shows.
class ShopV2MoreTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The parent of the rows.
    WIRED(Node, tranItems)
    WIRED_OPTIONAL(UserAvatar, userAvatar)
    WIRED_OPTIONAL(PreviewTableAndStickerBubble, previewBubble)

    /// Binds every row at once.
    void ParseItems();

protected:
    virtual CosmeticShelf* Shelf() { return nullptr; }
    void OnEnable() override { ParseItems(); }
    void AnimationHide() override { OnCompleteHide(); }
};

class ShopV2MoreAvatarTabContent : public ShopV2MoreTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    AvatarShelf shelf_{*this};
};

class ShopV2MoreBorderTabContent : public ShopV2MoreTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    BorderShelf shelf_{*this};
};

class ShopV2MoreStickerTabContent : public ShopV2MoreTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    StickerShelf shelf_{*this};
};

class ShopV2MoreTableTabContent : public ShopV2MoreTabContent {
    Q_OBJECT
    QML_ELEMENT
    CosmeticShelf* Shelf() override { return &shelf_; }
    TableShelf shelf_{*this};
};

/// The social shop's tab strip; it shows no tab until one is asked for.
class SocialTab : public TabBase {
    Q_OBJECT
    QML_ELEMENT
};

/// The cosmetics dialog behind the player's avatar.
class SocialShop : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Users/SocialShop";

    WIRED(SocialTab, tabController)

    static void OpenAvatars();
    void OnShowTab(int index) { tabController->ChangeTab(index); }
};
