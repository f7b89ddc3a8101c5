#pragma once

#include "player_data/commodities/booster_commodity.h"

/// The kind of reward on each day of the login calendar.
struct DailyConfigs {
    std::vector<BoosterType> dailyConfigsFirstMonth;
    std::vector<BoosterType> dailyConfigs;
    RECORD(dailyConfigsFirstMonth, dailyConfigs)

    static const DailyConfigs& Instance();

    /// Months 0 and 1 are both the first. Coins for a day that the list lacks.
    BoosterType GetBoosterDaily(int index, int month) const;
};
