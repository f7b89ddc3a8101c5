/*
 * Runs the checks made on arrival at the home screen, once the tutorial is completed.
 * AnalyticsHomeScene leads to ShowFirstPopUp, which asks the candidates in turn and stops at the
 * first that answers true. Some candidates look at the player's records, some draw a random
 * number, and some do both. Their answers matter as much as their dialogs, since a wrong true
 * silences those behind it and a wrong false lets a second pop-up open on top. ShowRating also
 * writes to JoinGameHelper, whose isWin carries the last result here.
 */
#include "shell/home/game_analytics_manager.h"

#include "competition/boards/leaderboard_result_dialog.h"
#include "competition/champion/champion_manager.h"
#include "competition/champion/champion_result_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_step_manager.h"
#include "platform/engine/random.h"
#include "player_data/level/user_level_data.h"
#include "player_data/record/user_settings.h"
#include "player_data/statistics/user_statistics.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/missions/mission_datas.h"
#include "progression/wheel/user_wheel_lucky.h"
#include "progression/wheel/wheel_dialog.h"
#include "services/logging/log_behavior.h"
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"
#include "shell/home/service_dialogs.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/cross_promotion/cross_ad_dialogs.h"
#include "shop/offers/package_screens.h"
#include "shop/screens/money_pages.h"
#include "shop/video_bonus/video_bonus_data.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"

namespace {

// A count below this is refused, so the sixth game is the first that can lead to the question.
constexpr int kGamesBeforeRating = 6;

/// Draws from 0 to 99.
bool DrawsAbove(int threshold) {
    // The comparison is strict: a threshold of 80 passes for 81 to 99, which is 19 draws in 100,
    // not 20.
    return Random::Main().Range(0, 100) > threshold;
}

}  // namespace

void GameAnalyticsManager::AnalyticsHomeScene() {
    if (!TutorialDatas::IsTutorialCompleted()) return;
    // Another tutorial holds back the pop-ups alone; the mission notice below is checked either
    // way.
    if (TutorialStepManager::CheckNoOtherTutorial()) ShowFirstPopUp();
    MissionDatas::Instance().CheckShowNotify();
}

void GameAnalyticsManager::ShowFirstPopUp() {
    if (UserStatistics::Instance().TotalGamePlayed() > 1)
        AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::HOME_SCENE);
    // A candidate may wait on a server; the panel is lowered again once all have been asked.
    LoadingManager::Instance().ShowLoading(true);
    // The order is the priority, because || stops at the first true. When the daily reward opens,
    // the wheel is not asked and no draw is made for the package.
    const bool shown = ShowLevelUp() || ShowChampionResult() || ShowResultLeaderboard() || ShowRating() ||
                       ShowDailyReward() || ShowLuckySpin() || ShowBonusPackage() || ShowVideoBonusReward();
    // The cross-promotion is asked after all the others have declined, and its own answer changes
    // nothing here.
    if (!shown) ShowBrelinAds();
    LoadingManager::Instance().ShowLoading(false);
}

bool GameAnalyticsManager::ShowLevelUp() {
    UserLevelData::Instance().CallShowLevelUp();
    // While this flag is true, level-up takes the turn and no later candidate is asked.
    return UserLevelData::Instance().notGetLVUpGift;
}

bool GameAnalyticsManager::ShowChampionResult() {
    return ChampionResultDialog::RequestResults(ChampionManager::GetFinishChampionData(), ChampionResultDialog::kPath);
}

bool GameAnalyticsManager::ShowResultLeaderboard() {
    const auto finished = UserEventDatas::Instance().GetAllLeaderboardFinishAndNotReward(Leaderboard::gold);
    return LeaderboardResultDialog::RequestResults(finished, LeaderboardResultDialog::kPath);
}

bool GameAnalyticsManager::ShowRating() {
    const UserStatistics& record = UserStatistics::Instance();
    if (UserSettingData::Instance().isRate || record.TotalGamePlayed() < kGamesBeforeRating) return false;

    // A reference, so the assignment below clears the result held by JoinGameHelper itself.
    int& isWin = JoinGameHelper::Instance().isWin;
    // A tournament win is enough by itself. A room win also needs a draw of 51 to 99 and a win
    // rate above 50 percent. A result that fails is cleared, so one room win gets one draw and not
    // another on the next visit.
    const bool pleased = isWin == JoinGameHelper::kTournamentWon ||
                         (isWin == JoinGameHelper::kRoomWon && DrawsAbove(50) && record.WonPercentageForGame() > 50);
    if (pleased)
        GameManager::Instance().OnShowDialog<RateDialog>();
    else
        isWin = JoinGameHelper::kNoWin;
    return pleased;
}

bool GameAnalyticsManager::ShowDailyReward() {
    if (!UserDailyRewardData::Instance().IsNotRewardedToday()) return false;
    GameManager::Instance().OnShowDialog<DailyRewardDialog>();
    LogBehavior::LogPush("Auto-DailyReward");
    return true;
}

bool GameAnalyticsManager::ShowLuckySpin() {
    if (!UserWheelLucky::Instance().isCanSpin()) return false;
    GameManager::Instance().OnShowDialog<WheelDialog>();
    LogBehavior::LogPush("Auto-Wheel");
    return true;
}

bool GameAnalyticsManager::ShowBonusPackage() {
    // Nothing but the draw decides here, so this passes 19 times in 100.
    if (!DrawsAbove(80)) return false;
    GameManager::Instance().OnShowDialog<PackageBonusDialog>();
    LogBehavior::LogPush("Auto-Package");
    return true;
}

bool GameAnalyticsManager::ShowVideoBonusReward() {
    // The draw comes last and passes 29 times in 100. Behind the package's 19, the video's real
    // share is 81% of 29%, about 23 in 100.
    if (UserSettingData::Instance().isNoAds || VideoBonusData::Instance().IsCompleted() || !DrawsAbove(70))
        return false;
    GameManager::Instance().OnShowDialog<VideoBonusDialogV2>();
    LogBehavior::LogPush("Auto-VideoBonus");
    return true;
}

bool GameAnalyticsManager::ShowBrelinAds() {
    if (!BrelinCrossAdManager::Instance().ProcessCompleted() || !DrawsAbove(80)) return false;
    GameManager::Instance().OnShowDialog<CrossAdDialog>();
    return true;
}

bool GameAnalyticsManager::ShowDeal() {
    if (!DrawsAbove(50)) return false;
    GameManager::Instance().OnShowDialog<DealShopDialogs>();
    LogBehavior::LogPush("Auto-ShopDeal");
    return true;
}
