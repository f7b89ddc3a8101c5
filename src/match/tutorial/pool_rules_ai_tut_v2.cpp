/*
 * Wraps two lessons around a match with the bot. StartGame pauses play and opens the aim card,
 * whose closing leads to the break lesson; StopPausingGameTutoral lets play go on. SetTargetBall
 * pauses again to explain the ball slots, and a tap on that bubble runs EndThisTutorial, which
 * resumes play and gives the reward. The stored tutorial phase ties this to WinGame, which uses it
 * to tell whether the second lesson was finished.
 */
#include "match/tutorial/pool_rules_ai_tut_v2.h"

#include "cues/collection/cue_manager.h"
#include "match/hud/ball_slots.h"
#include "match/players/standard_player.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/core/invoker.h"
#include "table/scene/pool_game.h"

namespace {

constexpr float kLessonAimLength = 120;

}  // namespace

void PoolRulesAITutV2::StartGame() {
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_DONESCENETUT);
    PoolRuleAI::StartGame();
    GuideUserUI();
}

void PoolRulesAITutV2::GuideUserUI() {
    PauseGame(true);
    player()->UpadteCountDown(1, 1);
    HidePopup();
    // The card opens a moment later, after the rest of this setup has run.
    Invoker::Invoke({this, &PoolRulesAITutV2::ChangeCueTutorial}, 0.01f);
    // The menu button stays off until EndThisTutorial turns it on again.
    PoolGame::Instance().buttonMenu->SetInteractable(false);
    ShowSwipeTut(false);
}

void PoolRulesAITutV2::ChangeCueTutorial() {
    if (auto* card = TutorialActionDialog::Open(TutorialActionDialog::kAimLinePath))
        card->OnClosing.Add(this, &PoolRulesAITutV2::GuideMakeBreaking);
    // Puts the current cue through the override below, so that the longer aim line shows while the
    // card explains it.
    ChangeCue(CueManager::Instance().CurrentCueStats());
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_GAME_TEACHBOOSTAIM);
}

// Changes a copy, so the caller's stats keep their own aim length.
void PoolRulesAITutV2::ChangeCue(const CueStats& cueStats) {
    CueStats boosted = cueStats;
    boosted.aimLength = kLessonAimLength;
    PoolRuleAI::ChangeCue(boosted);
}

void PoolRulesAITutV2::GuideMakeBreaking() {
    // The card may close after the break has been played, when this lesson would be out of place.
    if (hasBroken_) return;
    // Low on the table, clear of the cue ball and its line to the rack.
    TutorialContentDialog::Say("TUTORIALV2_STEP_STRIKEBREAK", {-100, -190});
    TutorialClickDialog::PointAt(PoolGame::Instance().fireSlider, {.grow = {70, 0}});
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_BREAKING);
}

// Ends the pause of either lesson. Each pop-up is looked up first, because one or both may already
// be gone.
void PoolRulesAITutV2::StopPausingGameTutoral() {
    SetState(GlobalState::IDLE);
    hasBroken_ = true;
    PauseGame(false);
    // The lesson's pop-ups go as their close buttons would take them, with the click.
    const GameManager& dialogs = GameManager::Instance();
    if (auto* bubble = dialogs.FindDialog<TutorialContentDialog>()) bubble->ClickCloseDialog();
    if (auto* frame = dialogs.FindDialog<TutorialClickDialog>()) frame->ClickCloseDialog();
}

void PoolRulesAITutV2::SetTargetBall() {
    // The base assigns the groups before the pause and the pointer to the user's slots.
    PoolRuleAI::SetTargetBall();
    PauseGame(true);
    HidePopup();
    if (auto* bubble = TutorialContentDialog::Say("TUTORIALV2_STEP_LISTBALLSHOT", {-150, 150}))
        bubble->SetNeedTap(false, {this, &PoolRulesAITutV2::EndThisTutorial});
    TutorialClickDialog::PointAt(players[kUserSeat]->ballSlots, {.grow = {0, 5}});
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_GAME_TEACHTARGETBALL);
}

void PoolRulesAITutV2::EndThisTutorial() {
    // Has to come before ShowSwipeTut below, which refuses to show the hint while a lesson's
    // pop-up is open.
    StopPausingGameTutoral();
    PoolGame::Instance().buttonMenu->SetInteractable(true);
    // Gives the box once: the phase is raised before the reward, so a later call stops here. The
    // comparison relies on the phases being in ascending order.
    if (TutorialDatas::TUTORIAL_PHASE() >= TutorialDatas::TUT_PHASE_BOX) return;
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_BOX);
    UserProfile::Instance().AddBooster(LogSource::Tutorial, BoosterType::BOX_NOMAL, 1);
    if (IsMainPlaying()) ShowSwipeTut(true);
}

void PoolRulesAITutV2::ShowSwipeTut(bool isShow) {
    const GameManager& dialogs = GameManager::Instance();
    // The check applies to showing alone; a request to hide is passed on even while a pop-up is
    // open.
    if (isShow && (dialogs.IsDialog<TutorialContentDialog>() || dialogs.IsDialog<TutorialClickDialog>())) return;
    PoolRuleAI::ShowSwipeTut(isShow);
}

void PoolRulesAITutV2::LogEventFireBall(bool isPotted) {
    // The number is raised after it is passed on, so the first shot is reported as 1 and the next
    // as 2.
    UserBehaviorDatas::Instance().OnPlayerHitted(shootTimes_++, isPotted);
}

void PoolRulesAITutV2::WinGame(int playerIndex) {
    // A match that ended before its second lesson is played again.
    if (TutorialDatas::TUTORIAL_PHASE() == TutorialDatas::TUT_PHASE_MATCH)
        TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_MATCH_DUE);
    // The eight-ball bookkeeping, without hiding the banner.
    PoolRuleVersus::WinGame(playerIndex);
    HidePopup();
    PayOut(playerIndex, LogSource::Tutorial);
    // Saved after the payout, so that the winnings are part of what is stored.
    UserDatas::Instance().SaveData();

    LogGameAnalytics& analytics = LogGameAnalytics::Instance();
    // Sent for a loss too; the event after it tells the two results apart.
    analytics.LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_WINFIRSTGAME);
    analytics.LogEvent(playerIndex == kUserSeat ? LogAnalyticsEvent::FIRSTGAMERESULT_WIN
                                                : LogAnalyticsEvent::FIRSTGAMERESULT_LOSE);
}
