/*
 * Raises the VIP tier from a points balance that lives in the player record, not in this struct.
 * `AddVP` stores the new total, climbs while it meets the cached threshold, then saves.
 */
#include "shop/vip/user_vip_data.h"

#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "shell/utilities/game_utils.h"

UserVIPData& UserVIPData::Instance() {
    return *UserDatas::Instance().vipData;
}

qint64 UserVIPData::CurrentVP() const {
    return UserDatas::Instance().Balance(BoosterType::VIP_POINTS);
}

void UserVIPData::SetCurrentVP(qint64 points) {
    UserDatas& user = UserDatas::Instance();
    if (!user.SetValueCommodiy(BoosterType::VIP_POINTS, points)) user.AddBooster(BoosterType::VIP_POINTS, points);
}

qint64 UserVIPData::NxtVPRequire() {
    if (nxtVPRequire == 0)
        nxtVPRequire = VIPConfigs::Instance().GetConfigByTier(VIPConfigs::GetNextTier(currentTier)).VPNeed;
    return nxtVPRequire;
}

void UserVIPData::AddVP(qint64 vpAdd) {
    BoosterCommodity points{BoosterType::VIP_POINTS, CurrentVP()};
    // Points are not spent on a tier: with thresholds of 100 and 300, a total of 350 climbs two
    // tiers in one call. A threshold of 0 ends the climb.
    points.Add(vpAdd);
    SetCurrentVP(points.value);
    while (currentTier < VIPTier::FAINT && NxtVPRequire() > 0 && points.value >= NxtVPRequire()) TierUp();
    SaveGame();
}

void UserVIPData::TierUp() {
    isNeedToShowTierUp = true;
    currentTier = VIPConfigs::GetNextTier(currentTier);
    // Refreshed with the tier, or the loop in `AddVP` would test against the old threshold.
    nxtVPRequire = VIPConfigs::Instance().GetConfigByTier(VIPConfigs::GetNextTier(currentTier)).VPNeed;
}

void UserVIPData::ClearNeedShow() {
    isNeedToShowTierUp = false;
    SaveGame();
}

qint64 UserVIPData::BoughtCoins(qint64 coins) const {
    return GameUtils::RoundUpValue(qint64(float(coins) * Multiple_BuyCoin()), 2);
}
