// The rows of one kind of cosmetic on a page, and how they are sold, applied and previewed. The pages of the shop's
// customize tab, of the social shop and the full lists each hold one, and differ only in how they sell.
#pragma once

#include <functional>

#include "platform/ui/scroll_view.h"
#include "shop/cosmetics/cosmetic_row.h"
#include "shop/cosmetics/preview_bubble.h"

/// How a family of pages sells.
struct ShelfFamily {
    /// The shop brings the page into view and shows the please-wait dialog before each sale.
    bool waitsBeforeSelling = false;
    /// Whether a sticker or a table is confirmed before it is paid for; a border always is.
    bool confirmsEveryPrice = true;
    /// Whether using a sticker or a table folds its bubble.
    bool foldsBubbleOnUse = true;
    /// Whether a fill binds the avatar rows that already exist again.
    bool rebindsAvatars = false;
    /// Stopped before a bubble grows, so that the row stays where the bubble starts.
    ScrollView* scroll = nullptr;
    Callback<> onSelling;
    /// For a player short of coins, or an avatar that cannot be bought.
    Callback<> onNotEnough;
};

/// How rows arrive during a fill.
struct FillPace {
    bool animated = true;
    /// After each new row.
    float pause = 0.1f;
    bool sound = false;
};

class CosmeticShelf {
public:
    explicit CosmeticShelf(Node& page) : page(page) {}
    virtual ~CosmeticShelf() = default;

    ShelfFamily family;

    /// Gives the shelf the parent of its rows, and the page's avatar widget and bubble, when it has them.
    virtual void Attach(Node* parent, UserAvatar* mirror, PreviewTableAndStickerBubble* bubble) {
        Q_UNUSED(mirror);
        Q_UNUSED(bubble);
        panel = parent;
    }

    /// Takes the shop's list afresh, and answers its length.
    virtual int Take() = 0;
    /// Binds the first `count` rows, building those that are missing at `pace`.
    Routine Fill(int count, FillPace pace);
    /// Binds every row at once, without animation.
    void FillNow();

protected:
    /// Binds the row of entry `index`, building it when missing; true when it was built.
    virtual bool Place(int index, bool animated) = 0;
    virtual void OnFilling() {}
    virtual void OnFilled() {}

    /// What one sale does, in the terms of its kind.
    struct Deal {
        std::function<bool()> owned;
        std::function<void()> grant;
        /// Shows the outcome on the row and the bubble.
        std::function<void()> refresh;
    };
    /// Runs `purchase` now, or after the shop's please-wait dialog.
    void Sell(std::function<void()> purchase);
    /// Takes `price` coins for `deal`, after the question `confirmKey` unless it is empty. A row that went stale
    /// takes nothing for what is already owned.
    void Purchase(qint64 price, const QString& confirmKey, Deal deal);

    Node& page;
    Node* panel = nullptr;
};

template <class Entry, class Row, class Key = int>
class KindShelf : public CosmeticShelf {
public:
    using CosmeticShelf::CosmeticShelf;

    int Take() override {
        list_ = List();
        return int(list_.size());
    }
    Row* RowOf(const Key& key) const { return rows_.value(key); }

protected:
    /// Moves the try-on mark from the row of `shown` to the row of `key`, and remembers it; false when `key` has no
    /// row.
    bool MovePreview(Key& shown, const Key& key) {
        if (Row* before = RowOf(shown)) before->ShowPreview(false);
        Row* row = RowOf(key);
        if (!row) return false;
        row->ShowPreview(true);
        shown = key;
        return true;
    }

    virtual std::vector<Entry> List() const = 0;
    virtual Key KeyOf(const Entry& entry) const = 0;
    virtual void Bind(Row& row, const Entry& entry, bool animated) = 0;
    virtual void Rebind(Row& row, const Entry& entry) { Bind(row, entry, false); }
    virtual void Wire(Row& row, const Entry& entry) = 0;

    bool Place(int index, bool animated) override {
        // Another fill may have taken a shorter list meanwhile.
        if (index >= int(list_.size())) return false;
        // A copy: building the row lays out the page, which may fill the shelf again and replace the list.
        const Entry entry = list_[size_t(index)];
        if (Row* row = RowOf(KeyOf(entry))) {
            Rebind(*row, entry);
            return false;
        }
        Row* row = World::Instantiate<Row>(Row::kPath, panel);
        if (!row) return false;
        if (Row* placed = RowOf(KeyOf(entry))) {
            row->Destroy();
            Rebind(*placed, entry);
            return false;
        }
        rows_.insert(KeyOf(entry), row);
        Bind(*row, entry, animated);
        Wire(*row, entry);
        return true;
    }

    QHash<Key, Row*> rows_;
    std::vector<Entry> list_;
};

/// Avatars, tried on the page's avatar widget when it has one.
class AvatarShelf : public KindShelf<AvatarItem, ChangeAvatarItem, QString> {
public:
    using KindShelf::KindShelf;

    UserAvatar* userAvatar = nullptr;
    QString idPreAvatar;

    void Attach(Node* parent, UserAvatar* mirror, PreviewTableAndStickerBubble* bubble) override {
        KindShelf::Attach(parent, mirror, bubble);
        userAvatar = mirror;
    }

    void PreviewAvatar(const QString& id);
    /// After an avatar was chosen.
    void ReloadAvatarPanel();
    void OnBuy(const QString& id);
    static bool isCanBuy(const AvatarItem& item);
    void AddBoughtAvatar(const AvatarItem& item);

protected:
    std::vector<AvatarItem> List() const override;
    QString KeyOf(const AvatarItem& item) const override { return item.avatarID; }
    void Bind(ChangeAvatarItem& row, const AvatarItem& item, bool animated) override;
    void Rebind(ChangeAvatarItem& row, const AvatarItem& item) override;
    void Wire(ChangeAvatarItem& row, const AvatarItem& item) override;
    void OnFilling() override;
    void OnFilled() override;

private:
    void Buy(const QString& id);

    /// The player's own picture, first among the avatars when it is offered.
    QPointer<Node> socialAvatar_;

    bool filled_ = false;
};

/// Borders, tried on the page's avatar widget when it has one.
class BorderShelf : public KindShelf<const BorderConfig*, ShopBorderItem> {
public:
    using KindShelf::KindShelf;

    UserAvatar* userAvatar = nullptr;
    int idBorderUsing = 0;
    int idBorderPreview = 0;

    void Attach(Node* parent, UserAvatar* mirror, PreviewTableAndStickerBubble* bubble) override {
        KindShelf::Attach(parent, mirror, bubble);
        userAvatar = mirror;
    }

    void OnPreviewBorder(int id);
    void OnBuyBorder(int id);
    void OnUseBorder(int id);

protected:
    std::vector<const BorderConfig*> List() const override;
    int KeyOf(const BorderConfig* const& border) const override { return border->id; }
    void Bind(ShopBorderItem& row, const BorderConfig* const& border, bool animated) override {
        row.ParseBorder(border, animated);
    }
    void Wire(ShopBorderItem& row, const BorderConfig* const& border) override;
    void OnFilling() override;
    void OnFilled() override;
};

/// Stickers or tables, each previewed in a bubble that grows out of its row.
template <class Config, class Row, class Bubble>
class BubbleShelf : public KindShelf<const Config*, Row> {
    using Base = KindShelf<const Config*, Row>;

public:
    using Base::Base;

    Bubble* previewBubble = nullptr;
    int idUsing = 0;

    void Attach(Node* parent, UserAvatar* mirror, PreviewTableAndStickerBubble* bubble) override {
        Base::Attach(parent, mirror, bubble);
        previewBubble = qobject_cast<Bubble*>(bubble);
    }

    void OnShowBubble(int id) {
        Row* row = this->RowOf(id);
        if (!row || !row->config || !previewBubble) return;
        if (this->family.scroll) this->family.scroll->StopMovement();
        ShowOn(*previewBubble, *row);
        idOnPreview_ = id;
        previewBubble->SetEvents({&this->page, [this, id] { OnBuy(id); }}, {&this->page, [this, id] { OnUse(id); }});
        previewBubble->OnShowBubble();
    }

    void OnBuy(int id) {
        Row* row = this->RowOf(id);
        if (!row || !row->config) return;
        this->Sell([this, id] {
            Row* row = this->RowOf(id);
            if (!row || !row->config) return;
            const QString question = this->family.confirmsEveryPrice ? ConfirmKey() : QString();
            this->Purchase(row->config->coin, question,
                           {.owned = [this, id] { return Owned(id); },
                            .grant = [this, id] { Buy(id); },
                            .refresh = [this, id] { Refresh(id); }});
        });
    }

    void OnUse(int id) {
        Row* row = this->RowOf(id);
        if (!row) return;
        SetCurrent(id);
        this->Bind(*row, row->config, false);
        if (Row* before = this->RowOf(idUsing); before && before != row) Reload(*before);
        idUsing = id;
        if (!previewBubble) return;
        if (this->family.foldsBubbleOnUse) return previewBubble->OnHideBubble();
        // A bubble left open tells what its entry is now.
        if (const Row* shown = this->RowOf(idOnPreview_); shown && shown->config && previewBubble->IsActive())
            previewBubble->LoadStatus(Owned(idOnPreview_), idOnPreview_ == id, shown->config->coin);
    }

protected:
    int KeyOf(const Config* const& config) const override { return config->id; }
    void Wire(Row& row, const Config* const& config) override {
        const int id = config->id;
        row.ParseEvent({&this->page, [this, id] { OnBuy(id); }}, {&this->page, [this, id] { OnUse(id); }});
        row.ParseEventBubble({&this->page, [this, id] { OnShowBubble(id); }});
    }
    void OnFilling() override { idUsing = CurrentId(); }

    virtual bool Owned(int id) const = 0;
    virtual void Buy(int id) const = 0;
    virtual void SetCurrent(int id) const = 0;
    virtual int CurrentId() const = 0;
    virtual QString ConfirmKey() const = 0;
    virtual void ShowOn(Bubble& bubble, Row& row) const = 0;
    virtual void Reload(Row& row) const = 0;

private:
    void Refresh(int id) {
        if (Row* row = this->RowOf(id)) this->Bind(*row, row->config, false);
        if (previewBubble) previewBubble->OnHideBubble();
    }

    int idOnPreview_ = 0;
};

class StickerShelf : public BubbleShelf<StickerConfig, ChangeStickerItem, PreviewStickerBubble> {
public:
    using BubbleShelf::BubbleShelf;

protected:
    std::vector<const StickerConfig*> List() const override;
    void Bind(ChangeStickerItem& row, const StickerConfig* const& sticker, bool animated) override {
        row.ParseSticker(sticker, animated);
    }
    bool Owned(int id) const override;
    void Buy(int id) const override;
    void SetCurrent(int id) const override;
    int CurrentId() const override;
    QString ConfirmKey() const override { return "SHOP_CONFIRM_DES_STICKER"; }
    void ShowOn(PreviewStickerBubble& bubble, ChangeStickerItem& row) const override {
        bubble.ParseStickerBuble(row.config, row.GetPosSticker());
    }
    void Reload(ChangeStickerItem& row) const override { row.LoadStatusSticker(); }
};

class TableShelf : public BubbleShelf<TableConfig, ChangeTableItem, PreviewTableBubble> {
public:
    using BubbleShelf::BubbleShelf;

protected:
    std::vector<const TableConfig*> List() const override;
    void Bind(ChangeTableItem& row, const TableConfig* const& table, bool animated) override {
        row.ParseTable(table, animated);
    }
    bool Owned(int id) const override;
    void Buy(int id) const override;
    void SetCurrent(int id) const override;
    int CurrentId() const override;
    QString ConfirmKey() const override { return "SHOP_CONFIRM_DES_TABLE"; }
    void ShowOn(PreviewTableBubble& bubble, ChangeTableItem& row) const override {
        bubble.ParseTableBuble(row.config, row.GetPosTable());
    }
    void Reload(ChangeTableItem& row) const override { row.LoadStatusTable(); }
};
