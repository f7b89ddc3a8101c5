/*
 * Brings the game into one of its modes and leaves it at the moment to be pictured. Nine-ball,
 * quick fire, snooker and the event are played by an automatic player, while the lucky shot, the
 * lesson and the puzzle are set up by hand. The helpers act on the game's singletons, so a player
 * is started and the match awaited before balls or rules are touched.
 */
#include "match/entry/join_game_helper.h"
#include "match/hud/top_menu.h"
#include "match/lucky_shot/pool_lucky_target.h"
#include "match/lucky_shot/pool_rule_lucky_shoot.h"
#include "match/players/player_profiles.h"
#include "match/puzzle/mission_player.h"
#include "match/tutorial/pool_rules_tutorial.h"
#include "progression/event_mode/user_event_mode.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "support/auto_player.h"
#include "support/match_driver.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"
#include "workbench/lab.h"

namespace {

void PlayMode(Harness& game, const QString& mode, float seconds) {
    AutoPlayer player(game);
    player.Start(mode);
    // The event stops at its rules first, which ModeEventRules shows; the other modes go straight
    // to play.
    if (mode == "event") game.TapEach({"startEvent"});
    player.PlayToTheEnd(seconds);
}

void OpenLuckyShot(Harness& game) {
    game.StartPlayer();
    // The id belongs to the class and not to a match, so it is set before the join.
    PoolRuleLuckyShoot::lastid() = LuckyShotData::kCount;
    JoinGameHelper::Instance().JoinLuckyShot();
    MatchDriver(game).WaitForMatch();
    game.Wait(1);
}

/// Sends the cue ball an inch, into nothing, and waits for the verdict.
void DryShot(Harness& game) {
    MatchDriver match(game);
    match.Strike({-13, 0}, 0.03f);
    // Waiting here lets calls follow one another, as the four of ModeEventLost do, with no shot
    // struck before the last is judged.
    match.WaitForVerdict();
}

/// Takes the lucky shot with the lucky ball already lying this far from the target's centre.
void LuckyShotEndingAt(Harness& game, float distance) {
    OpenLuckyShot(game);
    game.TapEach({"takeShot"});
    // There must be a custom ball on the table by now, since front() has no answer for an empty
    // array.
    PoolBall& lucky = *Pools::Instance().CustomBallsArray().front();
    // Shifted along x alone, so the gap is exactly `distance`: 0.4 for the prize page, 2 for the
    // missed one.
    lucky.SetPlanePosition(game.Find<PoolLuckyTarget>()->Position() + QVector3D(distance, 0, 0));
    DryShot(game);
    game.Wait(3);
}

/// The scripted lesson, which nothing in the game enters: it takes over a tutorial match.
void OpenLesson(Harness& game) {
    game.StartPlayer();
    JoinGameHelper::Instance().JoinTutorial();
    MatchDriver(game).WaitForMatch();
    GameManager::Instance().CloseAllDialog();
    auto& lesson = PoolGame::Instance().UseRule<PoolRulesTutorial>();
    lesson.JoinGame();
    // The seat is taken over from the tutorial match, which is why that match must be ready before
    // the rule is replaced.
    lesson.AddPlayer(PoolGame::Instance().GetTopMenu()->GetPlayerByPosition(0));
    game.Wait(1);
}

}  // namespace

GALLERY(ModeNineBall) {
    PlayMode(game, "nine", 40);
}

GALLERY(ModeNineBallResult) {
    PlayMode(game, "nine", 1800);
    game.Wait(1);
}

GALLERY(ModeQuickFire) {
    PlayMode(game, "quickfire", 45);
}

GALLERY(ModeQuickFireResult) {
    PlayMode(game, "quickfire", 900);
}

GALLERY(ModeLuckyShotIntro) {
    OpenLuckyShot(game);
}

GALLERY(ModeLuckyShot) {
    OpenLuckyShot(game);
    game.TapEach({"takeShot"});
}

GALLERY(ModeLuckyShotPrize) {
    LuckyShotEndingAt(game, 0.4f);
}

GALLERY(ModeLuckyShotMissed) {
    LuckyShotEndingAt(game, 2);
}

GALLERY(ModeLuckyShotAnother) {
    LuckyShotEndingAt(game, 2);
    game.Tap(MessageBox::Instance().txtNo);
    game.Wait(1);
}

GALLERY(ModeEventRules) {
    AutoPlayer(game).Start("event");
    game.Wait(1);
}

GALLERY(ModeEvent) {
    PlayMode(game, "event", 45);
}

GALLERY(ModeEventLost) {
    AutoPlayer(game).Start("event");
    game.TapEach({"startEvent"});
    for (int shot = 0; shot < 4; ++shot) DryShot(game);
    game.Wait(2);
}

GALLERY(ModeEventWait) {
    game.StartPlayer();
    // Changes the event's state without a match, and before GoHome, so that the home scene opens
    // on an event already played.
    UserEventMode::Instance().Play();
    game.GoHome();
    game.TapEach({"miniGamesTab"});
}

GALLERY(ModeSnooker) {
    PlayMode(game, "snooker", 40);
}

GALLERY(ModeLesson) {
    OpenLesson(game);
}

GALLERY(ModeLessonAim) {
    OpenLesson(game);
    game.Tap(MessageBox::Instance().txtOk);
    game.Wait(1);
    // Looked up after those frames, in which the match could have ended the lesson.
    auto* lesson = PoolGame::Instance().GameRule<PoolRulesTutorial>();
    if (!lesson) return Log::Error("The lesson has ended before it is aimed");
    lesson->RotateCue(0);
    PoolCue::Instance().SetLocalCueAngle(74.2f);
    lesson->RotateCue(0);
    game.Wait(1);
}

GALLERY(ModePuzzle) {
    game.StartPlayer();
    // No match runs behind this menu, so the level name, shots and score are written into the seat
    // directly.
    MissionPlayer& seat =
        *World::Instantiate<TopMenuMission>(TopMenuMission::kPath, World::Current().Scene())->m_Player;
    seat.JoinGame(GameUtils::GetMainPlayer(), 0);
    seat.m_LevelName->SetText("2-1");
    seat.SetShotsRemain(4);
    seat.AddScore(100);
}

GALLERY(ModeSpecialBalls) {
    PlayMode(game, "quickfire", 0);
    // Counts through the enum from BOMB to LUCKY inclusive, with x growing by 0.6: -9.5, then
    // -8.9, then -8.3.
    for (int type = int(BallType::BOMB); type <= int(BallType::LUCKY); ++type)
        Pools::Instance().AddCustomBall(BallType(type), type, {-9.5f + 0.6f * float(type - int(BallType::BOMB)), 0, 1});
}
