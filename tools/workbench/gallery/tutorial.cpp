/*
 * Stops the tutorial at its successive steps. The early ones are reached by playing through them
 * as a newcomer, the box and room steps by setting the phase, and the free-card steps by returning
 * as a player from an earlier run.
 */
#include "match/tutorial/tutorial_datas.h"
#include "player_data/profile/user_profile.h"
#include "support/newcomer.h"
#include "workbench/lab.h"

namespace {

/// Walks the first `count` stages of a first run.
void WalkStages(Harness& game, size_t count) {
    constexpr std::array kStages{&Newcomer::Launch,      &Newcomer::ReadWelcome,      &Newcomer::AimAtBlueBall,
                                 &Newcomer::PotBlueBall, &Newcomer::EnterGuidedMatch, &Newcomer::PlayUntilGroupLesson};
    Newcomer player(game);
    // Each stage starts where the one before it ended, so none can be skipped; `count` may be at
    // most 6, the length of the list.
    for (size_t stage = 0; stage < count; ++stage) (player.*kStages[stage])();
    game.Wait(2);
}

void GoHomeAtPhase(Harness& game, int phase) {
    game.LoadGame();
    // The box is given and the phase set before the home scene loads, so that it starts with both
    // in place.
    UserProfile::Instance().AddBooster("Gallery", BoosterType::BOX_NOMAL, 1);
    TutorialDatas::SetTutorialPhase(phase);
    World::Current().LoadScene("HomeScene");
    game.Wait(2);
}

}  // namespace

GALLERY(TutorialWelcome) {
    WalkStages(game, 1);
}
GALLERY(TutorialAim) {
    WalkStages(game, 2);
}
GALLERY(TutorialPower) {
    WalkStages(game, 3);
}
GALLERY(TutorialPotted) {
    WalkStages(game, 4);
}
GALLERY(TutorialBreak) {
    WalkStages(game, 5);
}
GALLERY(TutorialGroups) {
    WalkStages(game, 6);
}
GALLERY(TutorialBox) {
    GoHomeAtPhase(game, TutorialDatas::TUT_PHASE_BOX);
}
GALLERY(TutorialRoom) {
    GoHomeAtPhase(game, TutorialDatas::TUT_PHASE_ROOM);
}

namespace {

/// Brings a player who finished the tutorial in an earlier run home, and taps on through `taps` of the free-card steps.
void WalkFreeCardSteps(Harness& game, int taps) {
    game.StartPlayer();
    // The restart turns the player just made into one from an earlier run, whose save is then
    // loaded.
    game.Restart();
    game.LoadGame();
    World::Current().LoadScene("HomeScene");
    game.Wait(2);
    for (int tap = 0; tap < taps; ++tap) {
        // Each tap hits what is highlighted at that moment, and the pause lets the next step
        // appear.
        game.Tap("highlight");
        game.Wait(1.5f);
    }
}

}  // namespace

GALLERY(TutorialShopIcon) {
    WalkFreeCardSteps(game, 0);
}
GALLERY(TutorialCardTab) {
    WalkFreeCardSteps(game, 1);
}
GALLERY(TutorialFreeCard) {
    WalkFreeCardSteps(game, 2);
}
