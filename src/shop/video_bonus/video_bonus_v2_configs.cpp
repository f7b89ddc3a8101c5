/*
 * Builds scaled copies of the loaded video ladder. Both upgrade methods copy `configs`, rewrite
 * reward values in the copy and return it, so the shared table stays as loaded; one derives coins
 * from daily income, the other from the table's own amounts and a row picked by level.
 */
#include "shop/video_bonus/video_bonus_v2_configs.h"

#include "player_data/profile/user_profile.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/vip/user_vip_data.h"

const VideoBonusV2Configs& VideoBonusV2Configs::Instance() {
    return LoaderUtility::GetConfig<VideoBonusV2Configs>("Games/Configs/VideoBonus");
}

std::vector<VideoBonusRewardData> VideoBonusV2Configs::UpgradeDataV2() const {
    const float vipFactor = UserVIPData::Instance().Multiple_AdsCoinBonus();
    const auto income = float(UserProfile::Instance().Current_Day_Gain_Active());
    std::vector<VideoBonusRewardData> steps = configs;
    for (VideoBonusRewardData& step : steps) {
        for (BoosterCommodity& reward : step.rewards) {
            if (reward.type == BoosterType::COIN) {
                // With 2 days of income, 1000 a day and a VIP factor of 1.5 this gives 3000 before
                // rounding; the amount in the table is ignored.
                reward.value = GameUtils::RoundValue(qint64(vipFactor * float(step.LENGTH_INCOME) * income), 2);
            } else if (reward.type != BoosterType::CUE_CARD && reward.type != BoosterType::CUE) {
                reward.value = 1;
            }
        }
    }
    return steps;
}

std::vector<VideoBonusRewardData> VideoBonusV2Configs::UpgradeTheResult(int level) const {
    VideoBonusV2ConfigUpgrade upgrade = upgradeTabale.empty() ? VideoBonusV2ConfigUpgrade{} : upgradeTabale.front();
    for (const VideoBonusV2ConfigUpgrade& row : upgradeTabale) {
        // The last match wins, so rows must ascend by `minLevel`: with rows at 1, 10 and 20, level
        // 15 ends on 10. Below them all the first row stays.
        if (row.minLevel <= level) upgrade = row;
    }
    const float vipFactor = UserVIPData::Instance().Multiple_AdsCoinBonus();
    std::vector<VideoBonusRewardData> steps = configs;
    for (VideoBonusRewardData& step : steps) {
        for (BoosterCommodity& reward : step.rewards) {
            if (reward.type == BoosterType::COIN) {
                reward.value = GameUtils::RoundUpValue(qint64(upgrade.upRate * float(reward.value) * vipFactor), 2);
            } else if (IsBox(reward.type) && upgrade.isUpBoxNum) {
                reward.value += upgrade.numBoxAdd;
            }
        }
    }
    return steps;
}
