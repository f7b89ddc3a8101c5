/*
 * Serves level rows from a configured table and computes rows from a growth formula where the
 * table has none. The formula scales experience by the table's first row, so changing that row
 * moves every generated level.
 */
#include "player_data/level/common_level.h"

#include <cmath>

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

/// The power by which the experience and the coins of generated levels grow.
constexpr float kLevelGrowth = 1.4f;

}  // namespace

CommonLevel& CommonLevel::Instance() {
    return LoaderUtility::GetConfig<CommonLevel>("Games/Configs/Levels");
}

UserLevelConfig CommonLevel::getLevelConfigByLevel(int level) const {
    const UserLevelConfig* row = GameUtils::FindBy(levelsConfig, &UserLevelConfig::level, level);
    return row ? *row : CreateLevelConfig(level);
}

// Doesn't fall back on the formula, unlike `getLevelConfigByLevel`.
qint64 CommonLevel::getAmountExpByLevel(int level) const {
    const UserLevelConfig* row = GameUtils::FindBy(levelsConfig, &UserLevelConfig::level, level);
    return row ? row->amountExp : 0;
}

qint64 CommonLevel::getTotalExpToReachLevel(int level) const {
    qint64 total = 0;
    for (const UserLevelConfig& row : levelsConfig) {
        // Relies on rows in ascending order. With 100, 150 and 200 for levels 1 to 3, level 2
        // gives 250; a level past the end gives the sum of the table.
        if (row.level > level) break;
        total += row.amountExp;
    }
    return total;
}

UserLevelConfig CommonLevel::CreateLevelConfig(int level) const {
    const float base = levelsConfig.empty() ? 0 : float(levelsConfig.front().amountExp);
    // A negative level is computed as 0, though the row keeps the number it was given.
    const float position = float(std::max(level, 0));
    // With a base of 100, level 1 gives (1 + 0.5 * 2^1.4) * 100, cut to 231.
    const float exp = (1 + 0.5f * std::pow(position + 1, kLevelGrowth)) * base;
    // Level 0 gives 380 coins and level 1 gives 570, before rounding.
    const float coins = (10 + 5 * std::pow(position, kLevelGrowth)) * 38;
    return {level,
            qint64(exp),
            {{BoosterType::COIN, GameUtils::RoundUpValue(qint64(coins), 3)},
             {BoosterType::BOX_NOMAL, 1},
             {BoosterType::BOX_RARE, 1},
             {BoosterType::BOX_LEGENDARY, 1}}};
}

void CommonLevel::AddMoreLevel(int count) {
    // Continues from the last row, keeping the order that the totals need: after level 50, a count
    // of 10 adds 51 to 60.
    const int last = levelsConfig.empty() ? 0 : levelsConfig.back().level;
    for (int level = last + 1; level <= last + count; ++level) levelsConfig.push_back(CreateLevelConfig(level));
}

void CommonLevel::AddGiftToList(std::vector<BoosterCommodity>& gifts, const BoosterCommodity& gift) {
    if (BoosterCommodity* entry = GameUtils::FindBy(gifts, &BoosterCommodity::type, gift.type))
        entry->Add(gift.value);
    else
        gifts.push_back(gift);
}
