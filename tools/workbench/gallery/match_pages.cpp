/*
 * Shows the table during a match, its menu and the end of a game. A MatchDriver carries each
 * match: the game starts a player, the match is begun, and the driver waits for it, skips the
 * break, lays the balls and shoots. Balls are laid at fixed places so that a shot does not depend
 * on how the break went.
 */
#include "match/entry/join_game_helper.h"
#include "match/players/pool_player.h"
#include "shell/dialogs/text_area.h"
#include "support/match_driver.h"
#include "table/scene/pool_game.h"
#include "workbench/lab.h"

namespace {

// Starting the match only sets it going, so the wait is needed before the driver can touch the
// table.
void StartFriendMatch(Harness& game, MatchDriver& match) {
    game.StartPlayer();
    JoinGameHelper::Instance().VsFriend();
    match.WaitForMatch();
}

/// Pots ball 1 on an open table.
void PotFirstSolid(MatchDriver& match) {
    // The break has to be over first, or the balls would be laid into a rack that is still to be
    // broken.
    match.SkipBreak();
    match.Lay({{0, {-5.2f, 1.7f}},
               {1, {-3.2f, 1.86f}},
               {3, {-6, -1}},
               {4, {-9, 1.2f}},
               {6, {-11, -2}},
               {8, {-4, -1.5f}},
               {9, {-8, -0.4f}},
               {10, {-10, 0.3f}},
               {12, {-12, 1.8f}},
               {13, {-7, -2}},
               {15, {-9.5f, -1.2f}}});
    match.Shoot(MatchDriver::AimFor(1, PocketIndexes::TopRight), 0.3f);
}

}  // namespace

GALLERY(HudStandard) {
    MatchDriver match(game);
    game.StartPlayer();
    match.Start();
    PotFirstSolid(match);
    game.Wait(14);
    match.Rule().CurrentPlayer()->AddCombo();
}

/// The bar under the table names the next shooter, whose name ends with a full stop.
GALLERY(HudNextShooter) {
    // Static, so that the room outlives this function: JoinGame receives its address, and the
    // match goes on after the page is set up.
    static const GameRoomConfig room = GameRoomConfigs::Instance().configs.front();
    game.StartPlayer();
    JoinGameHelper::Instance().JoinGame(
        &room, {{"ada", "Ada L.", "3", 0, false, 7}, {"yusuf", "Yusuf N.", "8", 0, false, 12}}, GameType::Standard);
    MatchDriver match(game);
    match.WaitForMatch();
    match.SkipBreak();
    // Either player may have the turn, so the wait ends on whichever of the two names appears.
    game.WaitUntil([] {
        return TextArea::Instance().m_Text->Text().contains(" N.") ||
               TextArea::Instance().m_Text->Text().contains(" L.");
    });
    game.Wait(0.5f);
}

GALLERY(HudTest) {
    MatchDriver match(game);
    game.StartPlayer();
    match.Start(GameType::TEST);
}

GALLERY(HudVsFriend) {
    MatchDriver match(game);
    StartFriendMatch(game, match);
    PotFirstSolid(match);
}

GALLERY(GameMenu) {
    MatchDriver match(game);
    StartFriendMatch(game, match);
    PoolGame::Instance().ClickMenu();
}

GALLERY(GameOverVsFriend) {
    MatchDriver match(game);
    StartFriendMatch(game, match);
    match.SkipBreak();
    // The cue ball and the black ball take the places that the cue ball and ball 1 have in
    // PotFirstSolid, so the same aim and strength serve here.
    match.Lay({{0, {-5.2f, 1.7f}}, {kBlackBall, {-3.2f, 1.86f}}});
    // With the solids as the shooter's group and none of them on the table, the black ball is the
    // one left to pot, and potting it ends the game.
    match.SetGroup(BallType::SOLID);
    match.Shoot(MatchDriver::AimFor(kBlackBall, PocketIndexes::TopRight), 0.3f);
    match.TakeToasts();
}
