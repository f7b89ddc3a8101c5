/*
 * Drives the cosmetic preview bubble and fills it with a table, a sticker, a caption and the buy
 * or use state. A Parse call comes first: it picks the pictures and, through Unfold, puts the node
 * at the row and keeps that place in posItem. OnShowBubble then animates from there, so it has to
 * follow the Parse call. OnHideBubble goes back to posItem, and HideBubble switches the node off
 * once that move has ended.
 */
#include "shop/cosmetics/preview_bubble.h"

#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "shell/sound/sound_manager.h"
#include "shop/cosmetics/cosmetic_row.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"
#include "shop/cosmetics/table_datas.h"

namespace {

constexpr float kBubbleSeconds = 0.4f;
constexpr float kFoldedScale = 0.2f;

}  // namespace

void PreviewBubble::OnShowBubble() {
    // A fold may still be running when the bubble is reopened; its tweens would pull against the
    // new ones.
    Tween::Kill(this);
    SetActive(true);
    SetAlpha(0);
    Tween::Fade(this, 1, kBubbleSeconds);
    // The target is the parent's origin; the start is wherever Unfold has placed the node.
    Tween::LocalMove(this, {}, kBubbleSeconds);
    Tween::Scale(this, 1, kBubbleSeconds).From(kFoldedScale);
}

void PreviewBubble::OnClickHideBubble() {
    OnHideBubble();
    SoundManager::Instance().PlayButtonClick();
}

void PreviewBubble::OnHideBubble() {
    Tween::Kill(this);
    if (!IsActive()) return;
    Tween::Fade(this, 0, kBubbleSeconds);
    Tween::Scale(this, kFoldedScale, kBubbleSeconds);
    // Runs in world coordinates, as posItem does, unlike the local move of the opening. It lasts
    // as long as the fade and the scaling, so its end can switch the node off for all three.
    Tween::Move(this, posItem, kBubbleSeconds).OnComplete(this, &PreviewBubble::HideBubble);
}

void PreviewBubble::HideBubble() {
    Tween::Kill(this);
    SetActive(false);
}

void PreviewTableAndStickerBubble::ParseTableBuble(const TableConfig* table, QVector2D position) {
    const StikerDatas& own = TableDatas::Instance().stikerDatas;
    // LoadStickerImage reads its argument unchecked, so an id that the catalogue lacks has to be
    // caught here.
    if (const StickerConfig* sticker = StickerConfigs::Instance().GetStickerConfigById(own.currentSticker))
        LoadStickerImage(sticker);
    if (!table) return;
    Unfold(position, "SHOP_ITEM_PREVIEWTABLE");
    LoadTableImage(table);
    TableDatas& record = TableDatas::Instance();
    LoadStatus(record.HasTable(table->id), table->id == record.currentTableId, table->coin);
}

void PreviewTableAndStickerBubble::ParseStickerBuble(const StickerConfig* sticker, QVector2D position) {
    LoadTableImage(TableConfigs::Instance().GetTableById(TableDatas::Instance().currentTableId));
    if (!sticker) return;
    Unfold(position, "SHOP_ITEM_PREVIEWSTICKER");
    LoadStickerImage(sticker);
    StikerDatas& own = TableDatas::Instance().stikerDatas;
    LoadStatus(own.HasSticker(sticker->id), sticker->id == own.currentSticker, sticker->coin);
}

void PreviewTableAndStickerBubble::SetEvents(Callback<> buy, Callback<> use) {
    callbackBuy_ = std::move(buy);
    callbackUse_ = std::move(use);
}

void PreviewTableAndStickerBubble::OnClickBuy() {
    callbackBuy_();
    SoundManager::Instance().PlayButtonClick();
}

void PreviewTableAndStickerBubble::OnClickUse() {
    callbackUse_();
    SoundManager::Instance().PlayButtonClick();
}

void PreviewTableAndStickerBubble::LoadTableImage(const TableConfig* table) {
    // Without a cloth picture the former cloth and rails stay as they are.
    if (!table || table->sprtable.isEmpty()) return;
    imgTable->SetSprite(table->sprtable);
    if (imgRails) imgRails->SetSprite(table->sprBorder);
}

void PreviewTableAndStickerBubble::LoadStickerImage(const StickerConfig* sticker) {
    // The plain cloth has no sprite, so the picture is hidden for it and shown again for the next
    // sticker that has one.
    imgSticker->SetActive(!sticker->spr.isEmpty());
    if (!sticker->spr.isEmpty()) imgSticker->SetSprite(sticker->spr);
}

void PreviewTableAndStickerBubble::Unfold(QVector2D position, const QString& nameKey) {
    posItem = position;
    SetWorldPosition(position);
    SetActive(true);
    txtName->SetText(LanguageManager::GetString(nameKey, LanguageCategory::Feature));
}

void PreviewTableAndStickerBubble::LoadStatus(bool owned, bool inUse, qint64 price) {
    ShowCosmeticStatus(tranBuy, txtCoin, tranUse, tranUsing, owned, inUse, price);
}
