#include "match/entry/join_game_helper.h"
#include "match/lucky_shot/pool_rule_lucky_shoot.h"
#include "match/players/player_profiles.h"
#include "match/puzzle/mission_player.h"
#include "progression/event_mode/user_event_mode.h"
#include "support/auto_player.h"
#include "support/match_driver.h"
#include "table/scene/pools.h"
#include "workbench/lab.h"

namespace {

void PlayMode(Harness& game, const QString& mode, float seconds) {
    AutoPlayer player(game);
    player.Start(mode);
    if (mode == "event") game.TapEach({"startEvent"});
    player.PlayToTheEnd(seconds);
}

void OpenLuckyShot(Harness& game) {
    game.StartPlayer();
    PoolRuleLuckyShoot::lastid() = LuckyShotData::kCount;
    JoinGameHelper::Instance().JoinLuckyShot();
    MatchDriver(game).WaitForMatch();
    game.Wait(1);
}

}  // namespace

GALLERY(ModeNineBall) {
    PlayMode(game, "nine", 40);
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

GALLERY(ModeEventRules) {
    AutoPlayer(game).Start("event");
    game.Wait(1);
}

GALLERY(ModeEvent) {
    PlayMode(game, "event", 45);
}

GALLERY(ModeEventWait) {
    game.StartPlayer();
    UserEventMode::Instance().Play();
    game.GoHome();
    game.TapEach({"miniGamesTab"});
}

GALLERY(ModeSnooker) {
    PlayMode(game, "snooker", 40);
}

GALLERY(ModePuzzle) {
    game.StartPlayer();
    MissionPlayer& seat =
        *World::Instantiate<TopMenuMission>(TopMenuMission::kPath, World::Current().Scene())->m_Player;
    seat.JoinGame(GameUtils::GetMainPlayer(), 0);
    seat.m_LevelName->SetText("2-1");
    seat.SetShotsRemain(4);
    seat.AddScore(100);
}

GALLERY(ModeSpecialBalls) {
    PlayMode(game, "quickfire", 0);
    for (int type = int(BallType::BOMB); type <= int(BallType::LUCKY); ++type)
        Pools::Instance().AddCustomBall(BallType(type), type, {-9.5f + 0.6f * float(type - int(BallType::BOMB)), 0, 1});
}
