#pragma once

#include "shop/catalogue/shop_configs.h"

struct CueData;

/// A bundle of a cue, coins, boxes and VIP points, sold for real money.
struct PackageBonusConfig : ShopIAPBaseConfig {
    /// The title, as a key of the Feature texts; also what tells one bought offer from another.
    QString packagename;
    QString cueid;
    /// Before the VIP multiplier.
    BoosterCommodity coin;
    BoosterCommodity box;
    int iapId = 0;
    float savingPercent = 0;
    /// Seconds that a special offer's countdown lasts.
    float timeShow = -1;
    qint64 vipPoint = 0;
    RECORD(id, key_iap, money, packagename, cueid, coin, box, iapId, savingPercent, timeShow, vipPoint)

    /// The player's record of the package's cue; null when it has none.
    const ::CueData* CueData() const;
    bool HasLockedCue() const;
};

/// The table of package offers, and the choice of the special offer from it.
struct PackageBonusConfigs {
    enum class LimitedPackageType { NONE = -1, LIMITED = 0, BEGINER = 1, MARTERY = 2 };

    static constexpr int kDaysInWeek = 7;

    std::vector<PackageBonusConfig> packages;
    PackageBonusConfig beginerPackage;
    /// One for each week from the second; the last repeats.
    std::vector<PackageBonusConfig> masteryPackages;
    /// Templates that lack only their cue.
    std::vector<PackageBonusConfig> limitedPackages;
    RECORD(packages, beginerPackage, masteryPackages, limitedPackages)

    static const PackageBonusConfigs& Instance();

    std::vector<PackageBonusConfig> GetAllPackage() const;
    std::vector<PackageBonusConfig> GetAllPackageForDisplay(bool isExceptLimitedPack) const;
    const PackageBonusConfig* GetShopConfigById(int id) const;

    /// `days` counts from the day of installing.
    std::optional<PackageBonusConfig> GetLimitedBonusByType(LimitedPackageType type, int days) const;
    std::optional<PackageBonusConfig> GetMasteryConfigByDay(int days) const;
    /// An offer round a legendary cue that the player lacks; a dearer one for a player who has bought before.
    std::optional<PackageBonusConfig> CreateNewLimitedOfferV2() const;
    /// The first regular package whose cue is still locked.
    std::optional<PackageBonusConfig> GetRandomPackage() const;

private:
    QString PickLimitedCue() const;
};
