/*
 * On waking, the table takes its skin and sticker from TableManager; without a skin its sprites
 * stay unchanged, and an empty sticker is hidden.
 */
#include "table/scene/table_sprite.h"

#include "shop/cosmetics/table_manager.h"

void TableSprite::Awake() {
    if (const TableConfig* table = TableManager::Instance().Table()) {
        sprTable->SetSprite(table->sprtable);
        sprRail->SetSprite(table->sprBorder);
    }
    const StickerConfig* sticker = TableManager::Instance().Sticker();
    sprSticker->SetSprite(sticker ? sticker->spr : Sprite());
    sprSticker->SetActive(!sprSticker->GetSprite().isEmpty());
}
