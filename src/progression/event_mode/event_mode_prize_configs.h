#pragma once

#include "player_data/commodities/booster_commodity.h"

enum class EventsModeType { BASE = 100, BATTLEPASS = 200 };

/// One tier of the event mode's prize bar.
struct EventModePrizeContentConfig {
    qint64 pointsNeed = 0;
    std::vector<BoosterCommodity> gifts;
    /// The largest share that levels add to coin gifts; exactly 1 turns the tier's scaling off.
    float maxUprate = 3;
    bool isUpBoxNum = false;
    int numBoxAdd = 0;
    RECORD(pointsNeed, gifts, maxUprate, isUpBoxNum, numBoxAdd)

    void UpgradePrize(int level, int minLevel);
};

/// The prize bar of a band of player levels.
struct EventModePrizeConfig {
    EventsModeType modeType = EventsModeType::BASE;
    std::vector<EventModePrizeContentConfig> content;
    bool isUpgradable = false;
    int minLevel = 0;
    RECORD(modeType, content, isUpgradable, minLevel)

    void UpgradePrize(int level);
};

/// A tier as the screens show and pay it.
struct RewardEventData {
    std::vector<BoosterCommodity> rewards;
    int ballPotted = 0;
};

/// The table of event prizes.
struct EventModePrizeConfigs {
    /// The length of the bar.
    static constexpr int kMaxPoints = 15;

    std::vector<EventModePrizeConfig> configs;
    RECORD(configs)

    static const EventModePrizeConfigs& Instance();

    /// The bar for the player's level; null when the table has none of this type.
    const EventModePrizeConfig* GetEventPrizeContentByType(EventsModeType type) const;
    /// A copy of it, scaled to the player's level; empty when there is none.
    EventModePrizeConfig GetEventPrizeContentUpgradeByType(EventsModeType type) const;
    std::vector<RewardEventData> GetFinalEventModeRewardData() const;
};

