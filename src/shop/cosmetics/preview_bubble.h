#pragma once

#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

struct StickerConfig;
struct TableConfig;

/// A preview that grows out of the row that was tapped, and folds back into it.
class PreviewBubble : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void OnShowBubble();
    Q_INVOKABLE virtual void OnClickHideBubble();
    virtual void OnHideBubble();
    virtual void HideBubble();

protected:
    void OnEnable() override { SetAlpha(0); }

    /// Where the row's picture is.
    QVector2D posItem;
};

/// A table with a sticker on it: one of the two is the player's own, the other the one on preview.
class PreviewTableAndStickerBubble : public PreviewBubble {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Picture, imgTable)
    WIRED_OPTIONAL(Picture, imgRails)
    WIRED(Picture, imgSticker)
    WIRED(Label, txtName)
    WIRED(Node, tranBuy)
    WIRED(Node, tranUse)
    WIRED(Node, tranUsing)
    WIRED(Label, txtCoin)

    void ParseTableBuble(const TableConfig* table, QVector2D position);
    void ParseStickerBuble(const StickerConfig* sticker, QVector2D position);
    /// The same buy and use as the row's.
    void SetEvents(Callback<> buy, Callback<> use);
    /// Shows whether the entry on preview can be bought, used or is in use.
    void LoadStatus(bool owned, bool inUse, qint64 price);

    Q_INVOKABLE void OnClickBuy();
    Q_INVOKABLE void OnClickUse();

private:
    void LoadTableImage(const TableConfig* table);
    void LoadStickerImage(const StickerConfig* sticker);
    void Unfold(QVector2D position, const QString& nameKey);

    Callback<> callbackBuy_;
    Callback<> callbackUse_;
};

/// Tries a table on under the player's sticker.
class PreviewTableBubble : public PreviewTableAndStickerBubble {
    Q_OBJECT
    QML_ELEMENT
};

/// Tries a sticker on the player's table.
class PreviewStickerBubble : public PreviewTableAndStickerBubble {
    Q_OBJECT
    QML_ELEMENT
};
