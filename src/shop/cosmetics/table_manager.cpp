/*
 * Picks the table and sticker for a match, from the player's record or at random, and holds them
 * as pointers into the catalogues.
 */
#include "shop/cosmetics/table_manager.h"

#include "shop/cosmetics/table_datas.h"

void TableManager::GetCurrentTable() {
    const TableDatas& chosen = TableDatas::Instance();
    table_ = TableConfigs::Instance().GetTableById(chosen.currentTableId);
    if (!table_) RandomTableWithType(TableType::Default, StikerDatas::kNoSticker);
    // Comes after the fallback, which also sets a sticker: the player's own replaces the plain one
    // if the catalogue has it.
    UseSticker(StickerConfigs::Instance().GetStickerConfigById(chosen.stikerDatas.currentSticker));
}

void TableManager::RandomTableWithType(TableType type, int idSticker) {
    table_ = TableConfigs::Instance().RandomTableWithType(type);
    UseSticker(StickerConfigs::Instance().GetStickerConfigById(idSticker));
}

void TableManager::RandomSticker() {
    UseSticker(StickerConfigs::Instance().GetRandomSticker());
}

void TableManager::UseSticker(const StickerConfig* sticker) {
    // An id that the catalogue lacks arrives as null and leaves the earlier sticker in place.
    if (sticker) sticker_ = sticker;
}
