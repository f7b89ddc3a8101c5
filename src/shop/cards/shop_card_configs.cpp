/*
 * Looks up one step of a tier's card prices in the loaded price table, answering nothing for an
 * unknown tier or an index outside that tier's row.
 */
#include "shop/cards/shop_card_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

const ShopCardConfigs& ShopCardConfigs::Instance() {
    return LoaderUtility::GetConfig<ShopCardConfigs>("Games/Configs/ShopCardConfigs");
}

std::optional<qint64> ShopCardConfigs::GetCardCoinByTier(CueTier tier, int indexCard) const {
    const ShopCardConfig* row = GameUtils::FindBy(cardConfigs, &ShopCardConfig::cueTier, tier);
    if (!row || indexCard < 0 || indexCard >= std::ssize(row->coinCards)) return std::nullopt;
    return row->coinCards[indexCard];
}
