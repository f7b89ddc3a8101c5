/*
 * Opens the reward screens for a player who already has progress in missions, achievements and the
 * active challenge. OpenRewardScreen makes that progress, goes home and taps its way in; the pages
 * differ in their buttons and in how long they wait.
 */
#include "progression/achievements/achievement_datas.h"
#include "progression/challenges/challenge_datas.h"
#include "progression/missions/mission_datas.h"
#include "workbench/lab.h"

namespace {

void OpenRewardScreen(Harness& game, const QStringList& buttons, float wait = 0.6f) {
    game.StartPlayer({.coins = 48'250, .cash = 36, .level = 8});
    // Progress is made before GoHome, so that the home scene and the screens behind it open with
    // it in place.
    MissionDatas::Instance().DoStep(MissionDatas::Instance().GetAllDailyMisson().front()->id, 1'000'000);
    AchievementDatas::Instance().DoStep(MissionID::PLAY_GAME, 1000);
    ChallengeDatas::Instance().GetChallengeActive()->DoChallenge(0, 3);
    game.GoHome();
    game.TapEach(buttons);
    game.Wait(wait);
}

}  // namespace

GALLERY(RewardCalendar) {
    OpenRewardScreen(game, {"daily"});
}

GALLERY(RewardCalendarCollect) {
    OpenRewardScreen(game, {"daily", "claim"}, 4);
}

GALLERY(RewardCards) {
    OpenRewardScreen(game, {"miniGamesTab"});
}

GALLERY(RewardWheel) {
    OpenRewardScreen(game, {"miniGamesTab", "wheel"});
}

GALLERY(RewardWheelCollect) {
    OpenRewardScreen(game, {"miniGamesTab", "wheel", "spin"}, 9);
}

GALLERY(RewardMissions) {
    OpenRewardScreen(game, {"missions"});
}

GALLERY(RewardAchievements) {
    OpenRewardScreen(game, {"achievements", "claim"}, 2.5f);
    // Pressed without a release, so the finger is still down on this point when the page ends.
    game.Press(Harness::CentreOf(game.Find("prize")) + QVector2D(0, 392));
    game.Wait(0.5f);
}

GALLERY(RewardSlot) {
    OpenRewardScreen(game, {"miniGamesTab", "slot", "spin"}, 4);
}

GALLERY(RewardSlotVideoOffer) {
    OpenRewardScreen(game, {"miniGamesTab", "slot", "spin"}, 4);
    // A second spin, tapped after the four seconds given to the first.
    game.TapEach({"spin"});
}

GALLERY(RewardSlotPayTable) {
    OpenRewardScreen(game, {"miniGamesTab", "slot", "payTable"});
}

GALLERY(RewardChallenge) {
    OpenRewardScreen(game, {"challenge"});
}
