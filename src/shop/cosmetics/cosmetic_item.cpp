/*
 * Draws a cosmetic's card and the bubble that previews a table and sticker together. A card turns
 * the cosmetic's state into one visible button or mark and passes taps to callbacks set by its
 * owner. The bubble borrows those callbacks from the card it opens for, unfolds from that card's
 * picture and folds back to the same spot.
 */
#include "shop/cosmetics/cosmetic_item.h"

#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"
#include "shop/cosmetics/table_datas.h"

namespace {

constexpr float kBubbleSeconds = 0.4f;
constexpr float kFoldedScale = 0.2f;

}  // namespace

void CosmeticItem::ParseData(const Cosmetic& cosmetic) {
    imgItem->SetSprite(cosmetic.picture);
    tranNone->SetActive(cosmetic.picture.isEmpty());
    txtValue->SetText(GameUtils::FormatMoneyDot(cosmetic.price));
    // The four conditions exclude one another and cover every case, so exactly one of these nodes
    // is active.
    tranBuy->SetActive(!cosmetic.owned && !cosmetic.costsVideo);
    tranWatch->SetActive(!cosmetic.owned && cosmetic.costsVideo);
    tranUse->SetActive(cosmetic.owned && !cosmetic.inUse);
    tranUsing->SetActive(cosmetic.owned && cosmetic.inUse);
}

void CosmeticItem::OnClickUse() {
    callbackUse();
    SoundManager::Instance().PlayButtonClick();
}

void CosmeticItem::OnClickPreview() {
    callbackPreview();
    SoundManager::Instance().PlayButtonClick();
}

void PreviewBubble::OnShowBubble(CosmeticKind::Kind kind, const Cosmetic& cosmetic, const CosmeticItem& card) {
    ParseData(cosmetic);
    callbackBuy = card.callbackBuy;
    callbackUse = card.callbackUse;

    const bool isTable = kind == CosmeticKind::Kind::Table;
    const TableDatas& own = TableDatas::Instance();
    // The half that is not being previewed comes from the player's current choice. An unknown
    // table leaves the previous pictures in place, while an unknown sticker clears its picture.
    if (const TableConfig* table =
            TableConfigs::Instance().GetTableById(isTable ? cosmetic.id.toInt() : own.currentTableId)) {
        imgTable->SetSprite(table->sprtable);
        imgRails->SetSprite(table->sprBorder);
    }
    const StickerConfig* sticker =
        StickerConfigs::Instance().GetStickerConfigById(isTable ? own.stikerDatas.currentSticker : cosmetic.id.toInt());
    imgSticker->SetSprite(sticker ? sticker->spr : Sprite());
    txtName->SetText(LanguageManager::GetString(isTable ? "SHOP_ITEM_PREVIEWTABLE" : "SHOP_ITEM_PREVIEWSTICKER",
                                                LanguageCategory::Feature));

    // A fold still under way would end in HideBubble and switch off the bubble that is being
    // opened.
    Tween::Kill(this);
    SetActive(true);
    posItem_ = card.imgItem->WorldPosition();
    // The bubble starts on the card's picture and moves to its parent's origin. The start is kept
    // for the way back.
    SetWorldPosition(posItem_);
    Tween::Fade(this, 1, kBubbleSeconds).From(0);
    Tween::Scale(this, 1, kBubbleSeconds).From(kFoldedScale);
    Tween::LocalMove(this, {}, kBubbleSeconds);
}

void PreviewBubble::OnHideBubble() {
    Tween::Kill(this);
    if (!IsActive()) return;
    Tween::Fade(this, 0, kBubbleSeconds);
    Tween::Scale(this, kFoldedScale, kBubbleSeconds);
    // The three tweens last equally long, so the end of this one is enough to switch the bubble
    // off.
    Tween::Move(this, posItem_, kBubbleSeconds).OnComplete(this, &PreviewBubble::HideBubble);
}

void PreviewBubble::HideBubble() {
    Tween::Kill(this);
    SetActive(false);
}
