/*
 * Keeps the tutorial's progress as a phase number and a few marks in `Preferences`. Reaching the
 * final phase also records the number of the current run. The free card check later compares that
 * record with the run it is asked in, so both sides depend on the same run counter.
 */
#include "match/tutorial/tutorial_datas.h"

#include "platform/engine/world.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"

namespace TutorialDatas {
namespace {

constexpr auto KEY_TUTORIAL_PHASE = "TUTORIAL_PHASE";
constexpr auto KEY_TIMES_LOGIN = "TIMES_LOGIN";
constexpr auto KEY_COMPLETE_TUTORIAL_TIMES_LOGIN = "TIMES_LOGIN_TUT_DONE";
constexpr auto KEY_SHOWED_TUTORIAL_FREE_CARD = "SHOWED_TUT_FREE_CARD";
constexpr auto KEY_SHOWED_TUTORIAL_ENHANCE_CUE = "SHOWED_TUT_ENHANCE_CUE";

/// Counts the run as it is built, which is on first use.
struct LaunchCount {
    // `value` is initialised before this body runs, so the store receives the raised count: a
    // stored 4 becomes 5.
    LaunchCount() { Preferences::Instance().SetInt(KEY_TIMES_LOGIN, value); }

    const int value = Preferences::Instance().GetInt(KEY_TIMES_LOGIN) + 1;
};

void CompleteTutorial() {
    Preferences& preferences = Preferences::Instance();
    // Only the first completion is recorded; setting the final phase again in a later run keeps
    // the earlier number.
    if (!preferences.HasKey(KEY_COMPLETE_TUTORIAL_TIMES_LOGIN))
        preferences.SetInt(KEY_COMPLETE_TUTORIAL_TIMES_LOGIN, TIMES_LOGIN_TO_GAME());
}

}  // namespace

int TUTORIAL_PHASE() {
    return Preferences::Instance().GetInt(KEY_TUTORIAL_PHASE, TUT_PHASE_FRESH);
}

void SetTutorialPhase(int phase) {
    Preferences::Instance().SetInt(KEY_TUTORIAL_PHASE, phase);
    if (phase == TUT_PHASE_FINAL) CompleteTutorial();
}

bool IsTutorialCompleted() {
    return TUTORIAL_PHASE() >= TUT_PHASE_FINAL;
}

int TIMES_LOGIN_TO_GAME() {
    // A run in which nothing reaches this call is not counted.
    return World::Local<LaunchCount>().value;
}

bool CheckNeedShowTutorialFreeCard() {
    const Preferences& preferences = Preferences::Instance();
    if (preferences.HasKey(KEY_SHOWED_TUTORIAL_FREE_CARD)) return false;
    const int finishedInRun = preferences.GetInt(KEY_COMPLETE_TUTORIAL_TIMES_LOGIN);
    // Zero stands for no recorded finish. A tutorial finished in run 3 gives false throughout run
    // 3 and true from run 4, until the card's key is written.
    return finishedInRun != 0 && finishedInRun != TIMES_LOGIN_TO_GAME();
}

void DoneTutorialFreeCard() {
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_TUTFREECARD);
    Preferences::Instance().SetString(KEY_SHOWED_TUTORIAL_FREE_CARD, "y");
}

void DoneTutorialBuyOrUpgradeCue() {
    Preferences::Instance().SetString(KEY_SHOWED_TUTORIAL_ENHANCE_CUE, "y");
}

}  // namespace TutorialDatas
