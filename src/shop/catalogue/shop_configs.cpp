/*
 * Builds the shop's cash and coin packs from the config tables and the player's present level and
 * income. Both getters work on copies, so the loaded config stays as it was and each call reflects
 * the current player. Cash amounts go from dollars through daily income to a rounded sum, and the
 * coins of a bonus pack are derived from its rounded cash price. The list of real-money products
 * joins the cash packs with the package offers and the paid wheel spin.
 */
#include "shop/catalogue/shop_configs.h"

#include <array>

#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"
#include "progression/wheel/wheel_configs.h"
#include "shell/core/game_define.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/offers/package_bonus_configs.h"

namespace {

/// The cash that one dollar buys, for each coin of daily income.
constexpr float kCashPerDollarAndIncome = 0.0198f;
/// Turns a price such as 4.99 into the round sum it stands for.
constexpr float kLastCent = 0.01f;
/// A bonus coin pack costs this share of the cash that its dollar worth would buy.
constexpr float kBonusPackDiscount = 0.8f;

/// Percentages: a row for each entry of `bonusIndexMap`, a column for each band of levels.
using BonusTable = std::array<std::array<int, 4>, 2>;
constexpr BonusTable kPaidBonus{{{5, 10, 20, 10}, {10, 20, 30, 20}}};
constexpr BonusTable kShownBonus{{{100, 200, 300, 200}, {200, 300, 500, 300}}};
// These have to ascend, because LookUpBonus finds the band by binary search.
constexpr std::array kBandStarts{GameDefine::DAY3_CONVERT_LEVEL, GameDefine::DAY7_CONVERT_LEVEL,
                                 GameDefine::DAY14_CONVERT_LEVEL};

int LookUpBonus(const BonusTable& table, const std::vector<int>& bonusIndexMap, int level, int index) {
    const auto row = size_t(std::ranges::find(bonusIndexMap, index) - bonusIndexMap.begin());
    // A pack that is not in the map gives a row equal to the map's size, and so no bonus. Map
    // entries beyond the table's two rows give none either.
    if (row >= std::min(bonusIndexMap.size(), table.size())) return 0;
    // A level equal to a band's start already belongs to that band: below the first start the
    // column is 0, at it the column is 1.
    return table[row][std::ranges::upper_bound(kBandStarts, level) - kBandStarts.begin()];
}

// Only positions 2 and 4 have a worth. Another position in `bonusIndexMap` would have its
// configured cash and coins replaced by amounts worked out from 0.
float DollarWorthOfCoinPack(int index) {
    switch (index) {
        case 2: return 10;
        case 4: return 50;
        default: return 0;
    }
}

qint64 CashForDollars(float dollars) {
    return qint64(float(UserProfile::Instance().Current_Day_Gain_Active()) * kCashPerDollarAndIncome * dollars);
}

qint64 RoundCash(float cash) {
    // The limits are exclusive: exactly 1000 still takes the middle step and exactly 100 the
    // lowest.
    return GameUtils::RoundValue(qint64(cash), cash > 1000 ? 2 : cash > 100 ? 1 : 0);
}

qint64 RoundUpCoins(qint64 coins) {
    return GameUtils::RoundUpValue(coins, coins <= 10'000 ? 2 : coins <= 100'000 ? 3 : 5);
}

template <class Pack>
std::vector<Pack> CopyPacks(std::vector<Pack> packs) {
    for (Pack& pack : packs) pack.VP.type = BoosterType::VIP_POINTS;
    return packs;
}

}  // namespace

const ShopConfigs& ShopConfigs::Instance() {
    return LoaderUtility::GetConfig<ShopConfigs>("Games/Configs/ShopConfigs");
}

std::vector<ShopCashConfig> ShopConfigs::GetCashConfigs() const {
    const int level = UserLevelData::Instance().currentLevel;
    std::vector<ShopCashConfig> packs = CopyPacks(cashConfigs);
    for (int index = 0; index < std::ssize(packs); ++index) {
        ShopCashConfig& pack = packs[index];
        if (std::ranges::count(bonusIndexMap, index)) pack.more = float(GetBonusPackByLevelForShowing(level, index));
        // A price of 4.99 counts as 5 dollars. With a daily income of 1,000,000 that makes about
        // 99,000 cash before rounding.
        pack.booster.value = RoundCash(float(CashForDollars(pack.money + kLastCent)));
    }
    return packs;
}

std::vector<ShopCoinConfig> ShopConfigs::GetCoinConfigs() const {
    const int level = UserLevelData::Instance().currentLevel;
    std::vector<ShopCoinConfig> packs = CopyPacks(coinConfigs);
    for (const int index : bonusIndexMap) {
        if (index < 0 || index >= std::ssize(packs)) continue;
        ShopCoinConfig& pack = packs[index];
        // A bonus of 20 percent becomes a factor of 1.2.
        const float bonusFactor = float(GetBonusPackByLevel(level, index)) / 100 + 1;
        // At an income of 1,000,000 the pack at position 2 is worth 10 dollars or about 198,000
        // cash, and costs about 158,400 before rounding. The coins below start from this rounded
        // price, so it has to be set first.
        pack.cash = RoundCash(float(CashForDollars(DollarWorthOfCoinPack(index))) * kBonusPackDiscount);
        pack.booster.value = RoundUpCoins(qint64(bonusFactor * float(pack.cash * GameDefine::COIN_TO_CASH_RATIO)));
        pack.more = float(GetBonusPackByLevelForShowing(level, index));
    }
    return packs;
}

std::vector<ShopIAPBaseConfig> ShopConfigs::GetAllShopIAPs() const {
    // Copying into the base type keeps just the id, store key and dollar price. The stored packs
    // suffice here, since the level and income change none of these.
    std::vector<ShopIAPBaseConfig> products(cashConfigs.begin(), cashConfigs.end());
    std::ranges::copy(PackageBonusConfigs::Instance().GetAllPackage(), std::back_inserter(products));
    if (const auto& paidSpin = WheelConfigs::Instance().IAPConfig) products.push_back(*paidSpin);
    return products;
}

int ShopConfigs::GetBonusPackByLevel(int level, int index) const {
    return LookUpBonus(kPaidBonus, bonusIndexMap, level, index);
}

int ShopConfigs::GetBonusPackByLevelForShowing(int level, int index) const {
    return LookUpBonus(kShownBonus, bonusIndexMap, level, index);
}

qint64 ShopConfigs::GetCoinWatchVideo() {
    const qint64 coins = GameDefine::VIDEO_RATIO_TO_COIN * UserProfile::Instance().Current_Day_Gain_Active();
    // Exactly 10,000 coins already takes the coarser step here, unlike in RoundUpCoins.
    return GameUtils::RoundUpValue(coins, coins < 10'000 ? 2 : 3);
}
