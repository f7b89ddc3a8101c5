#pragma once

#include "shell/core/mono_singleton.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"

/// Carries the table skin and the sticker of the coming match from the menus into the match scene.
class TableManager : public MonoSingleton<TableManager> {
public:
    /// Both are null until a match has been entered.
    const TableConfig* Table() const { return table_; }
    const StickerConfig* Sticker() const { return sticker_; }

    /// Takes the player's own choice of both.
    void GetCurrentTable();
    void RandomTableWithType(TableType type, int idSticker);
    void RandomSticker();

private:
    void UseSticker(const StickerConfig* sticker);

    const TableConfig* table_ = nullptr;
    const StickerConfig* sticker_ = nullptr;
};
