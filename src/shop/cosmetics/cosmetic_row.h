// The rows that sell and apply cosmetics, and the profile's border cell.
#pragma once

#include "platform/ui/toggle.h"
#include "player_data/profile/common_avatar.h"
#include "player_data/widgets/user_avatar.h"
#include "shop/cosmetics/border_configs.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"
#include "shop/screens/shop_v2_item.h"

/// Shows the one control that fits a cosmetic: its price on `buy`, `use`, or the mark `using` of the one in use.
void ShowCosmeticStatus(Node* buy, Label* price, Node* use, Node* using_, bool owned, bool inUse, qint64 coins);

/// A cosmetic's row: its price on a buy button, a use button, or the mark of the one in use.
class CosmeticRow : public ShopV2AnimItem {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, tranBuy)
    WIRED(Node, tranUse)
    /// The avatar row has none: its use button turns grey instead.
    WIRED_OPTIONAL(Node, tranUsing)
    WIRED(Label, txtValue)
    /// Whether a tap on the picture previews it; a page without an avatar to try things on has no preview.
    OBSERVED(bool, previewable, Previewable, true)

    Callback<> callbackUse;

    /// The use button: asks the page to apply the cosmetic.
    Q_INVOKABLE virtual void OnClickUse();

protected:
    /// Shows the one control that fits.
    void LoadStatus(bool owned, bool inUse, qint64 price);
};

/// The row of an avatar, sold for coins or for a video.
class ChangeAvatarItem : public CosmeticRow {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/ShopV2/AvatarCard";

    WIRED(AvatarPicture, imgAvatar)
    WIRED(Label, txtName)
    WIRED(Node, iconCoin)
    WIRED(Node, iconVid)
    WIRED(Label, txtUseState)
    /// Marks the avatar that is being tried on.
    WIRED(Node, tranTick)
    /// The avatar is the player's own: its use button is grey.
    OBSERVED(bool, worn, Worn, false)

    AvatarItem item;
    bool isOwn = false;

    void ParseAvatar(const AvatarItem& avatar, bool owned, bool anim);
    void SetEvents(Callback<> reload, Callback<> buy, Callback<> preview);
    void ParseData();
    void DisplayOwn();
    void ShowPreview(bool on) { tranTick->SetActive(on); }

    /// An avatar row puts its avatar on by itself, and then has the page reload.
    void OnClickUse() override { ClickChangeAvatar(); }
    Q_INVOKABLE void OnClickPreviewAvatar();
    Q_INVOKABLE void ClickChangeAvatar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeAvatarValue(const QVariant& value);

    Callback<> callbackreLoadAvatar_;
    Callback<> callbackPreAvatar_;
};

/// The row of an avatar border.
class ShopBorderItem : public CosmeticRow {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/ShopV2/BorderCard";

    WIRED(Picture, imgBorder)
    WIRED(Node, tranTick)

    const BorderConfig* config = nullptr;

    void ParseBorder(const BorderConfig* border, bool anim);
    void LoadStatusBorder();
    void ParseEvent(Callback<> buy, Callback<> use, Callback<> preview);
    void ShowPreview(bool on) { tranTick->SetActive(on); }

    Q_INVOKABLE void OnClickPreview();

private:
    Callback<> callbackPreBorder_;
};

/// The row of a sticker; the entry without a picture is the plain cloth.
class ChangeStickerItem : public CosmeticRow {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/ShopV2/StickerCard";

    WIRED(Picture, imgStiker)
    WIRED(Node, tranNone)

    const StickerConfig* config = nullptr;
    Callback<> callbackShowBubble;

    void ParseSticker(const StickerConfig* sticker, bool anim);
    void LoadStatusSticker();
    void ParseEvent(Callback<> buy, Callback<> use);
    void ParseEventBubble(Callback<> show) { callbackShowBubble = std::move(show); }
    QVector2D GetPosSticker() const { return imgStiker->WorldPosition(); }

    Q_INVOKABLE void OnClickPreview();
};

/// The row of a table skin.
class ChangeTableItem : public CosmeticRow {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/ShopV2/TableCard";

    WIRED(Picture, imgTable)

    const TableConfig* config = nullptr;
    Callback<> callbackShowBubble;

    void ParseTable(const TableConfig* table, bool anim);
    void LoadStatusTable();
    void ParseEvent(Callback<> buy, Callback<> use);
    void ParseEventBubble(Callback<> show) { callbackShowBubble = std::move(show); }
    QVector2D GetPosTable() const { return imgTable->WorldPosition(); }

    Q_INVOKABLE void OnShowBubble();
};

/// A border to pick in the profile, ticked while it is the player's.
class ChangeBorderItem : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Users/BorderCell";

    WIRED(Toggle, toggle)
    WIRED(Picture, imgBorder)
    WIRED(Node, tranTick)

    int id = 0;

    /// With `addCallback` the tick follows the player's border from then on.
    void ParseBorder(int border, Callback<int> callback, bool addCallback);
    void Hide() { SetActive(false); }

    Q_INVOKABLE void OnClickSelect();
    Q_INVOKABLE void OnToggle() { toggle->SetOn(true); }

protected:
    void OnDisable() override;

private:
    void OnChangeBorderValue(const QVariant& value);

    Callback<int> callbackSelect_;
    bool onAddCallbackInfo_ = false;
};
