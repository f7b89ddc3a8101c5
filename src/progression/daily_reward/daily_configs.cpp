/*
 * Picks the reward type for a zero-based calendar day from one of two configured lists, falling
 * back to coins outside the list.
 */
#include "progression/daily_reward/daily_configs.h"

#include "shell/core/loader_utility.h"

const DailyConfigs& DailyConfigs::Instance() {
    return LoaderUtility::GetConfig<DailyConfigs>("Games/Pools/Configs/DailyConfigs");
}

BoosterType DailyConfigs::GetBoosterDaily(int index, int month) const {
    const std::vector<BoosterType>& days = month == 0 || month == 1 ? dailyConfigsFirstMonth : dailyConfigs;
    return index >= 0 && index < std::ssize(days) ? days[index] : BoosterType::COIN;
}
