#pragma once

#include "player_data/commodities/booster_commodity.h"

/// One step of the video ladder.
struct VideoBonusRewardData {
    /// Seconds from collecting the step before until this one can be watched.
    float timeWaitNext = 0;
    std::vector<BoosterCommodity> rewards;
    /// The step's coins in days of income, for `UpgradeDataV2`.
    int LENGTH_INCOME = 0;
    RECORD(timeWaitNext, rewards, LENGTH_INCOME)
};

/// How `UpgradeTheResult` scales the ladder from a level on.
struct VideoBonusV2ConfigUpgrade {
    int minLevel = 0;
    float upRate = 1;
    bool isUpBoxNum = false;
    int numBoxAdd = 0;
    RECORD(minLevel, upRate, isUpBoxNum, numBoxAdd)
};

/// The steps of the daily video ladder.
struct VideoBonusV2Configs {
    std::vector<VideoBonusRewardData> configs;
    std::vector<VideoBonusV2ConfigUpgrade> upgradeTabale;
    RECORD(configs, upgradeTabale)

    static const VideoBonusV2Configs& Instance();

    /// The steps that players get: the same at every level and VIP tier.
    std::vector<VideoBonusRewardData> GetRewardCnfigByLevel() const { return configs; }
    /// The steps scaled to the player's daily income and VIP tier.
    std::vector<VideoBonusRewardData> UpgradeDataV2() const;
    /// The steps scaled to `level` and the player's VIP tier.
    std::vector<VideoBonusRewardData> UpgradeTheResult(int level) const;
};
