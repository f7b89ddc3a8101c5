#pragma once

#include "player_data/commodities/booster_commodity.h"

struct UserLevelConfig {
    int level = 0;
    /// The experience between the level before and this one.
    qint64 amountExp = 0;
    std::vector<BoosterCommodity> listGift;
    RECORD(level, amountExp, listGift)
};

/// The level table. Levels beyond its last row follow a formula.
struct CommonLevel {
    std::vector<UserLevelConfig> levelsConfig;
    RECORD(levelsConfig)

    static CommonLevel& Instance();

    UserLevelConfig getLevelConfigByLevel(int level) const;
    /// 0 for a level that has no row.
    qint64 getAmountExpByLevel(int level) const;
    qint64 getTotalExpToReachLevel(int level) const;
    UserLevelConfig CreateLevelConfig(int level) const;
    /// Extends the table by rows from the formula.
    void AddMoreLevel(int count);

    /// Keeps one entry for each kind.
    static void AddGiftToList(std::vector<BoosterCommodity>& gifts, const BoosterCommodity& gift);
};
