#pragma once

#include "player_data/commodities/booster_commodity.h"

enum class LuckyShotHardLevel { NONE = -1, EASY = 0, MEDIUM = 1, HARD = 2, EXPERT = 3 };

/// The prizes of a lucky-shot layout, from the innermost ring outward.
struct LuckyShotReward {
    explicit LuckyShotReward(LuckyShotHardLevel hardLevel = LuckyShotHardLevel::EASY);

    BoosterCommodity reward1st;
    BoosterCommodity reward2nd;
    BoosterCommodity reward3rd;
    BoosterCommodity reward4th;
};
