/*
 * Turns experience into levels, for the player and for made-up opponents. currentExp counts only
 * what was gathered since the last level, so a level gained takes its cost off and carries the
 * remainder on. Both kinds of gain loop over CheckLevelUp, but the player's goes through LevelUp,
 * which wraps the bare Climb with gifts, VIP points and analytics. Gifts pile up in giftNotGet
 * until GetGift clears them.
 */
#include "player_data/level/user_level_data.h"

#include "platform/engine/text.h"
#include "player_data/level/level_up_dialog.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/wheel/user_wheel_lucky.h"
#include "services/analytics/fire_base_manager.h"
#include "services/analytics/log_game_analytics.h"
#include "shell/core/game_manager.h"
#include "shop/vip/user_vip_data.h"

namespace {

constexpr int kLastReportedLevel = 50;
/// Far beyond play, and low enough for every formula that grows with the level.
constexpr int kHighestLoadedLevel = 100'000;

}  // namespace

UserLevelData& UserLevelData::Instance() {
    return UserDatas::Instance().levelData;
}

UserLevelConfig UserLevelData::NxtLevelConfig() const {
    return CommonLevel::Instance().getLevelConfigByLevel(currentLevel + 1);
}

float UserLevelData::CurrentPercent() const {
    // A cost of zero or less stands for a missing next level; testing for it also keeps the
    // division from a zero divisor.
    const qint64 needed = NxtLevelConfig().amountExp;
    if (needed > 0) return float(currentExp) / float(needed);
    Log::Error("NEXT LEVEL NULL");
    return 0;
}

bool UserLevelData::CheckLevelUp() const {
    const qint64 needed = NxtLevelConfig().amountExp;
    // With 250 held and the next levels costing 100 and 120, two checks pass and 30 is left
    // towards the third. A missing next level gives false, which ends the loops in AddExp and
    // AddBotExp.
    if (needed > 0) return currentExp >= needed;
    Log::Error(Format("Error State: cur exp {0} nxt level is null: True", currentExp));
    return false;
}

void UserLevelData::AddExp(qint64 exp) {
    if (exp <= 0) return;
    currentExp += exp;
    while (CheckLevelUp()) LevelUp();
    // Saving and telling the listeners wait for the end of the loop, so a gain of several levels
    // is announced once, with the final level.
    SaveGame();
    UserProfile::Instance().ChangeExp();
}

void UserLevelData::AddBotExp(qint64 exp) {
    if (exp <= 0) return;
    currentExp += exp;
    while (CheckLevelUp()) Climb();
}

void UserLevelData::GetGift() {
    popUpShowTime = 0;
    notGetLVUpGift = false;
    giftNotGet.clear();
    SaveGame();
}

void UserLevelData::CallShowLevelUp() const {
    if (notGetLVUpGift) GameManager::Instance().OnShowDialog<LevelUpDialog>();
}

void UserLevelData::Repair() {
    currentLevel = std::clamp(currentLevel, 1, kHighestLoadedLevel);
    currentExp = std::max<qint64>(currentExp, 0);
}

void UserLevelData::ValidateExpWhenUpdateApp() {
    if (!CheckLevelUp()) return;
    // Cutting the experience to exactly the cost leaves 0 after the climb: 500 held against a cost
    // of 300 becomes 300, then one level and nothing over.
    currentExp = NxtLevelConfig().amountExp;
    LevelUp();
}

UserLevelConfig UserLevelData::Climb() {
    // Fetched before the level rises, because NxtLevelConfig looks one past currentLevel.
    UserLevelConfig reached = NxtLevelConfig();
    ++currentLevel;
    currentExp -= reached.amountExp;
    notGetLVUpGift = true;
    return reached;
}

void UserLevelData::LevelUp() {
    // Climb runs once, before the first gift is added, so the lines below already see the new
    // level.
    for (const BoosterCommodity& gift : Climb().listGift) CommonLevel::AddGiftToList(giftNotGet, gift);
    popUpShowTime = 0;

    UserDatas& user = UserDatas::Instance();
    // UserInfo keeps its own copy of the level, which GetLeaderboardTier reads.
    user.info.Level = currentLevel;
    user.wheelLucky->UpdateDataLevelUp(currentLevel);
    user.vipData->AddVP(VIPConfigs::VPAddWhenTierUp);

    if (currentLevel <= kLastReportedLevel) {
        LogGameAnalytics::Instance().LogEvent(Format(LogAnalyticsEvent::REACH_LEVEL, currentLevel));
    }
    FireBaseManager::LogEvent("LEVEL_UP", {{"Level", currentLevel}, {"Day", user.dailyReward->countDayLogin}});
}
