/*
 * Runs a match against a bot on top of the standard rules, adding statistics, missions, rewards
 * and hints for the user. The number of matches played steers the help for new users: who breaks,
 * whether the swipe hint appears and when a trial cue may be offered. The handlers for shots,
 * drags and pots let the standard rule act first and then add their own step. At the end WinGame
 * settles everything through PayOut, which opens the result dialog, pays, and returns the coins
 * for the leaderboard.
 */
#include "match/rooms/pool_rule_ai.h"

#include "competition/leaderboard/leaderboard_manager.h"
#include "cues/collection/cue_manager.h"
#include "cues/widgets/open_cue_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/result/win_game_dialog.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/engine/random.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_behavior.h"
#include "services/logging/log_categories.h"
#include "services/logging/log_manager.h"
#include "shell/core/game_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/vip/user_vip_data.h"
#include "table/balls/white_ball.h"
#include "table/bot/ai_player.h"
#include "table/controls/swipe_tutorial.h"
#include "table/scene/pools.h"

namespace {

constexpr int kMatchesTheUserBreaks = 5;
constexpr int kFirstMatchWithTrial = 5;
/// A draw from 0 to 99 must exceed this for a cue to be offered.
constexpr int kTrialDraw = 60;
constexpr int kNewcomerSeasoning = 10;

}  // namespace

qint64 PoolRuleAI::CoinsForPot(qint64 pot) {
    // The result includes the pot itself: 1000 at a multiplier of 1.5 gives 1500 before rounding.
    // WinGameDialog shows the pot and the bonus as separate lines.
    return GameUtils::RoundUpValue(qint64(UserVIPData::Instance().Multiple_WinGame() * float(pot)), 2);
}

bool PoolRuleAI::IsMainPlaying() const {
    // With no current player it is nobody's turn, which counts as not the user's.
    return CurrentPlayer() && CurrentPlayer()->PlayerId() == UserInfo::Instance().id;
}

int PoolRuleAI::Seasoning() {
    return TutorialDatas::TUTORIAL_PHASE() + UserStatistics::Instance().TotalGamePlayed();
}

bool PoolRuleAI::IsNewcomer() const {
    // Worked out on the first call and then kept, so a user who starts as a newcomer stays one for
    // the life of this rule even when the counts rise. Tutorial phase 3 and 7 matches make 10,
    // which still qualifies; 11 doesn't.
    if (!seasoning_) seasoning_ = Seasoning();
    return *seasoning_ <= kNewcomerSeasoning;
}

bool PoolRuleAI::AsksForFullBreak() const {
    // Unlike IsNewcomer, this is worked out anew on each call and follows the current counts.
    return Seasoning() <= kNewcomerSeasoning;
}

void PoolRuleAI::StartGame() {
    PoolRuleStandard::StartGame();
    ReportProgress(MissionID::PLAY_GAME);
    CountMatch();
    ParseEventChatPlayers();
}

void PoolRuleAI::CountMatch() {
    UserStatistics::Instance().PlayGame();
    if (TutorialDatas::IsTutorialCompleted()) TryFreeCue();
}

int PoolRuleAI::GetFirstPlayer() const {
    // With 0 to 4 matches counted the user breaks; from 5 on the standard rule decides.
    return UserStatistics::Instance().TotalGamePlayed() < kMatchesTheUserBreaks ? kUserSeat
                                                                                : PoolRuleStandard::GetFirstPlayer();
}

void PoolRuleAI::TryFreeCue() {
    if (UserStatistics::Instance().TotalGamePlayed() < kFirstMatchWithTrial) return;
    // The draws 61 to 99 pass, which is 39 in 100.
    if (Random::Main().Range(0, 100) <= kTrialDraw) return;
    if (const auto cue = CueManager::Instance().GetCueForUserTrial())
        GameManager::Instance().OnShowDialog<TryCueDialog>(*cue);
}

void PoolRuleAI::ParseEventChatPlayers() {
    auto* user = qobject_cast<StandardPlayer*>(players[kUserSeat]);
    auto* bot = qobject_cast<AIPlayer*>(players[kBotSeat]);
    // The casts give null when a seat is empty or held by another class, and then no chat is
    // connected.
    if (!user || !bot) return;
    user->ParseEventOppAnserChat({bot, &AIPlayer::ShowAnserChat});
    user->ParseEventOppShowChat({bot, &AIPlayer::RandomShowChat});
}

void PoolRuleAI::ChangeCue(const CueStats& cueStats) {
    // The user is found by id and not by turn, so a cue chosen during the bot's turn still reaches
    // the right player. The flag tells whether the current turn is a human's.
    if (PoolPlayer* user = GetPlayerById(UserInfo::Instance().id)) user->ChangeCue(cueStats, !CurrentPlayer()->isBot());
}

void PoolRuleAI::ShowSwipeTut(bool isShow) {
    // Hiding comes before the newcomer test, so a hint that is already up can be taken down
    // whatever that test would say.
    if (!isShow) {
        if (swipeTut_) swipeTut_->Hide();
        return;
    }
    if (!IsNewcomer()) return;
    // The hint is made on first need and reused; each showing only moves it to where the cue ball
    // lies now.
    if (!swipeTut_) swipeTut_ = World::Instantiate<SwipeTutorial>(SwipeTutorial::kPath, Pools::Instance().otherObjects);
    swipeTut_->SetPosition(Pools::Instance().CueBall()->Position());
    swipeTut_->Show(false);
}

void PoolRuleAI::FireBall(int playerTurn, float power) {
    PoolRuleStandard::FireBall(playerTurn, power);
    ShowSwipeTut(false);
}

void PoolRuleAI::BeginDragBall() {
    PoolRuleStandard::BeginDragBall();
    ShowSwipeTut(false);
}

void PoolRuleAI::EndDragBall() {
    PoolRuleStandard::EndDragBall();
    // The bot places the cue ball through the same calls, and its turn must not bring up the
    // user's hint.
    if (currentPlayerIndex == kUserSeat) ShowSwipeTut(true);
}

void PoolRuleAI::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    PoolRuleStandard::PottedBall(ball, pocket);
    if (!IsMainPlaying() || ball->ballType == BallType::WHITE) return;
    const BallType group = player()->TargetBallType();
    // While the user has no group, any object ball counts. After that only balls of the user's own
    // group do.
    if (group != BallType::NONE && group != ball->ballType) return;

    ReportProgress(MissionID::POTTED_BALL);
    UserStatistics::Instance().BallPotted();
    MissionDatas::Instance().CheckShowNotify();
}

void PoolRuleAI::AddComboCurrent() {
    PoolRuleStandard::AddComboCurrent();
    const int combo = player()->combo();
    // The combo is read after the standard rule has updated it. Only the exact values 3 and 5
    // report, so 4 or 6 add nothing.
    if (!IsMainPlaying() || (combo != 3 && combo != 5)) return;
    ReportProgress(combo == 3 ? MissionID::COMBO_3_BALL : MissionID::COMBO_5_BALL);
    MissionDatas::Instance().CheckShowNotify();
}

void PoolRuleAI::WinGame(int playerIndex) {
    PoolRuleStandard::WinGame(playerIndex);
    const bool won = playerIndex == kUserSeat;
    const qint64 coins = PayOut(playerIndex, LogSource::Game);
    if (won) {
        LeaderboardManager::Instance().UpdateLeaderboardWinCoin(coins);
        // A match without a room has no challenge to advance.
        if (const GameRoomConfig* room = JoinGameHelper::Instance().GameConfig()) room->DoChallenge();
    }
    LogResult(won);
    UserStatistics::Instance().EndMatchAI(won);
    LogBehavior::LogPush("FinishGame");
}

qint64 PoolRuleAI::PayOut(int winner, const QString& source) {
    JoinGameHelper& entry = JoinGameHelper::Instance();
    const GameRoomConfig* room = entry.GameConfig();
    const bool won = winner == kUserSeat;
    // Without a room both the stake and the experience are 0, so the dialog has no coins or
    // experience to announce.
    const qint64 stake = room ? entry.GameData()->betmoney : 0;
    // The loser gets half, rounded down: a gift of 25 gives 12.
    const qint64 experience = room ? room->expGift / (won ? 1 : 2) : 0;

    // Payment doesn't depend on the dialog: if none opens, everything below still runs.
    if (auto* result = GameManager::Instance().OnShowDialog<WinGameDialog>()) {
        result->ParseData(playerModels(), players[winner]->PlayerId(), stake, experience);
        result->SetScore(GetScoreByIndex(kUserSeat), GetScoreByIndex(kBotSeat));
    }

    // Two stakes make the pot, so a stake of 500 at a multiplier of 1.5 comes to 1500 before
    // rounding. This is also what the leaderboard receives.
    const qint64 coins = won ? CoinsForPot(2 * stake) : 0;
    if (won) {
        CountWinProgress();
    } else {
        // One defeat puts the winning streak back to 0.
        AchievementDatas::Instance().ResetStep(MissionID::WIN_GAME_IN_A_ROW, 0);
    }
    if (won && room) {
        UserProfile::Instance().AddBooster(source, BoosterType::COIN, coins);
        UserProfile::Instance().AddBooster(source, room->box);
    }
    entry.isWin = won ? JoinGameHelper::kRoomWon : JoinGameHelper::kNoWin;
    UserLevelData::Instance().AddExp(experience);
    return coins;
}

void PoolRuleAI::CountWinProgress() const {
    AchievementDatas& achievements = AchievementDatas::Instance();
    const PoolPlayer& bot = *players[kBotSeat];
    // One win can advance several achievements: a bot with turn index 0 and an empty ball list
    // adds both extras on top of the streak.
    if (bot.TurnIndex() == 0) achievements.DoStep(MissionID::WIN_WITHOUT_OPPONENT_SHOT, 1);
    if (bot.BallsList().empty()) achievements.DoStep(MissionID::WIN_WITHOUT_OPPONENT_POT_BALL, 1);
    achievements.DoStep(MissionID::WIN_GAME_IN_A_ROW, 1);
    ReportProgress(MissionID::WIN_GAME);
}

void PoolRuleAI::LogResult(bool won) const {
    const JoinGameData& setup = *JoinGameHelper::Instance().GameData();
    LogManager::LogLevel(setup.VostrelLevelId(), setup.VostrelLevelDifficulty(), int(timePlaying),
                         won ? PassLevelStatus::Pass : PassLevelStatus::Fail, {});
}

void PoolRuleAI::LeaveGame() {
    // This only asks. The match is left in OnLeaveGame, once the user has confirmed.
    ConfirmLeave({this, &PoolRuleAI::OnLeaveGame}, "TITLE_SURE", "DES_LEAVELOSING");
}

void PoolRuleAI::OnLeaveGame() {
    ClearScore();
    LogBehavior::LogPop();
    AdsManager::Instance().HideBanner();
    // Names the base class on purpose: a plain LeaveGame() would come back to the override above
    // and ask again.
    PoolRule::LeaveGame();
}
