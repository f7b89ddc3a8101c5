#pragma once

#include "shop/offers/package_bonus_configs.h"

/// The special offer that stands until it is bought or the day ends.
struct PackageBonusData {
    std::optional<PackageBonusConfig> config;
    bool inited = false;
    float timeShow = -1;
    RECORD(config, inited, timeShow)

    void CreateData(PackageBonusConfigs::LimitedPackageType type);
};

/// The player's place in the schedule of special offers, and the delivery of a bought package.
struct UserPackageOffer {
    using LimitedPackageType = PackageBonusConfigs::LimitedPackageType;

    /// How many packages have been bought.
    int timeBuy = 0;
    std::optional<PackageBonusData> currentLimitedConfig;
    LimitedPackageType limitedPackState = LimitedPackageType::BEGINER;
    /// A beginner or mastery offer was bought, so the next step of the schedule skips it.
    bool isBoughtSpecialLimited = false;
    double timeThisPackageHasShow = 0;
    RECORD(timeBuy, currentLimitedConfig, limitedPackState, isBoughtSpecialLimited, timeThisPackageHasShow)

    static UserPackageOffer& Instance();

    /// Moves the schedule a step and makes the day's offer.
    void NewDay();
    void SetLimitedStateByDays(int days);
    /// The special offer, made first if there is none. What is returned has a `config` with a cue.
    std::optional<PackageBonusData> CurrentLimitedConfig();
    /// The regular packages whose cue the player still lacks.
    std::vector<PackageBonusConfig> getConfig() const;

    /// Hands out everything in a package that has been paid for, and counts the purchase.
    void Grant(PackageBonusConfig package);
    /// Counts a purchase, and replaces the special offer if that is what was bought.
    void Buy(const QString& name);

private:
    void ReplaceOffer();
};
