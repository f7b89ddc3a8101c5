#pragma once

#include "shop/vip/vip_configs.h"

/// The player's VIP tier and the multipliers it brings. The points are a balance of the player record, changed here
/// without the profile hub: they are no currency, so nothing logs them or listens to them.
struct UserVIPData {
    VIPTier currentTier = VIPTier::DIAMOND;
    /// 0 until it has been looked up; read it through `NxtVPRequire`.
    qint64 nxtVPRequire = 0;
    bool isNeedToShowTierUp = false;
    RECORD(currentTier, nxtVPRequire, isNeedToShowTierUp)

    static UserVIPData& Instance();

    qint64 CurrentVP() const;
    void SetCurrentVP(qint64 points);
    /// The total at which the next tier is reached.
    qint64 NxtVPRequire();
    qint64 VPRequired() { return NxtVPRequire() - CurrentVP(); }
    /// Raises the tier as far as the new total reaches.
    void AddVP(qint64 vpAdd);
    void ClearNeedShow();

    float Multiple_BuyCoin() const { return 1 + Config().percentBonus_BuyCoin; }
    float Multiple_WinGame() const { return 1 + Config().percentBonus_WinGame; }
    float Multiple_DailyReward() const { return 1 + Config().percentBonus_DailyReward; }
    float Multiple_AdsCoinBonus() const { return 1 + Config().percentBonus_AdsCoinBonus; }
    /// What a pack or package of `coins` pays at this tier.
    qint64 BoughtCoins(qint64 coins) const;

private:
    const VIPConfig& Config() const { return VIPConfigs::Instance().GetConfigByTier(currentTier); }
    void TierUp();
};
