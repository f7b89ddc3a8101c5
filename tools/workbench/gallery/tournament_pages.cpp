/*
 * Follows a tournament from the search to the final result, and runs the older kind beside it.
 * JoinFirstTournament enters the first configured one, ReachTournamentMatch waits for its next
 * match, and PlayTournament repeats that for a list of results.
 */
#include "competition/tournament/tournament_bracket_dialog_v2.h"
#include "competition/tournament/tournament_manager_v2.h"
#include "competition/tournament_v1/tournament_manager.h"
#include "match/players/player_profiles.h"
#include "shell/core/game_manager.h"
#include "support/match_driver.h"
#include "workbench/lab.h"

namespace {

void JoinFirstTournament(Harness& game) {
    game.StartPlayer({.level = 4});
    TournamentManagerV2::Instance().JoinTour(TournamentRoomConfigs::Instance().configs.front(),
                                             GameUtils::GetMainPlayer());
}

void ReachTournamentMatch(Harness& game, MatchDriver& match) {
    // The change of scene is awaited first; otherwise the match just finished could be taken for
    // the next one.
    game.WaitUntil([] { return GameManager::Instance().IsChangingScene(); }, 15);
    match.WaitForMatch();
}

/// Plays the first rounds to these results, and then waits for `seconds`.
void PlayTournament(Harness& game, std::initializer_list<bool> wins, float seconds) {
    MatchDriver match(game);
    JoinFirstTournament(game);
    // An empty list plays nothing and leaves the search on screen; three wins carry the player to
    // the end of the tournament.
    for (const bool win : wins) {
        ReachTournamentMatch(game, match);
        match.SinkBlack(win);
    }
    game.Wait(seconds);
}

}  // namespace

GALLERY(TournamentSearch) {
    PlayTournament(game, {}, 1.2f);
}

GALLERY(TournamentBracket) {
    JoinFirstTournament(game);
    game.WaitUntil([&game] { return game.Find<TournamentBracketDialogV2>(); });
    game.Wait(0.5f);
}

GALLERY(TournamentHud) {
    MatchDriver match(game);
    JoinFirstTournament(game);
    ReachTournamentMatch(game, match);
}

GALLERY(TournamentRoundWon) {
    PlayTournament(game, {true}, 1);
}

GALLERY(TournamentLost) {
    PlayTournament(game, {true, false}, 6);
}

GALLERY(TournamentWon) {
    PlayTournament(game, {true, true, true}, 5);
}

GALLERY(TournamentV1Bracket) {
    game.StartPlayer();
    TournamentManager& manager = TournamentManager::Instance();
    manager.JoinTour(500, GameUtils::GetMainPlayer(), 7, {});
    game.Wait(9);
    // Reports the main player's match as ended without one being played, after nine seconds for
    // the bracket to appear.
    manager.EndMatchMain(GameUtils::GetMainPlayer());
    game.Wait(5);
}
