/*
 * Answers queries on the sticker catalogue with pointers into its stickers vector, which hold only
 * while that vector is left unchanged.
 */
#include "shop/cosmetics/sticker_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/catalogue_rows.h"
#include "shop/cosmetics/table_datas.h"

const StickerConfigs& StickerConfigs::Instance() {
    return LoaderUtility::GetConfig<StickerConfigs>("Games/Configs/StickerConfigs");
}

const StickerConfig* StickerConfigs::GetStickerConfigById(int id) const {
    return GameUtils::FindBy(stickers, &StickerConfig::id, id);
}

std::vector<const StickerConfig*> StickerConfigs::GetStickerConfigsByType(StickerType type) const {
    return CatalogueRows::OfType(stickers, type);
}

const StickerConfig* StickerConfigs::GetRandomSticker() const {
    return stickers.empty() ? nullptr : &stickers[Random::Main().Range(0, int(stickers.size()))];
}

std::vector<const StickerConfig*> StickerConfigs::GetStickerBuyAndOwn() const {
    StikerDatas& owned = TableDatas::Instance().stikerDatas;
    // Unlike the table list, this one filters by ownership alone and does not sort by price. With
    // ids 0, 1, 4 and 7 in the catalogue and 0 and 4 owned, it gives 1 and 7, then 0 and 4.
    auto list =
        CatalogueRows::Where(stickers, [&owned](const StickerConfig& row) { return !owned.HasSticker(row.id); });
    CatalogueRows::AppendByIds(list, stickers, owned.GetOwnStickers());
    return list;
}
