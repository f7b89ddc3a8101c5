#pragma once

#include "player_data/commodities/booster_commodity.h"

/// The reward that is advertised for a range of ranks.
struct LeaderBoardRewardConfig {
    /// The `endRank` of a range that takes in every rank from its start on.
    static constexpr int kOpenEnd = -1;

    int startRank = 0;
    int endRank = 0;
    std::vector<BoosterCommodity> reward;
    RECORD(startRank, endRank, reward)

    /// The range as a text.
    QString GetString() const;
};

/// The reward tiers of the boards, best ranks first. They are only shown: the game grants none of them.
struct LeaderBoardRewardConfigs {
    using Tiers = std::vector<LeaderBoardRewardConfig>;

    Tiers worldConfigs;
    Tiers localConfigs;
    RECORD(worldConfigs, localConfigs)

    static const LeaderBoardRewardConfigs& Instance();

    /// The last tier catches every rank that no other holds.
    std::vector<BoosterCommodity> GetWorldRewardByRank(int rank) const;
    std::vector<BoosterCommodity> GetLocalRewardByRank(int rank) const;
};
