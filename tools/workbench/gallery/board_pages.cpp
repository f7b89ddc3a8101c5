/*
 * Brings the game to the leaderboard and ladder pages that the gallery shows. The helpers build on
 * each other: JoinBoards starts a player with a score, JoinLadder adds won matches on top, and
 * OpenLadder and EndLadderMatch go on from there to a page. ComeBackNextWeek is run after a join,
 * as it needs a score from the week that it leaves behind. Many pages come in two forms, with a
 * crowd of rivals or with the player alone.
 */
#include "competition/champion/champion_manager.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "competition/leaderboard/user_event_datas.h"
#include "competition/ranks/leader_board_item.h"
#include "competition/ranks/rank_dialogs.h"
#include "competition/ranks/rank_item.h"
#include "match/players/player_profiles.h"
#include "services/game_api/api_constant.h"
#include "services/game_api/game_manager_server.h"
#include "shell/core/game_manager.h"
#include "support/crowded_boards.h"
#include "workbench/lab.h"

namespace {

// Whether the game's server address is answered by CrowdedBoards or left as it is.
enum class Rivals { None, Many };

void JoinBoards(Harness& game, Rivals rivals) {
    game.StartPlayer({.coins = 48'250, .cash = 36, .level = 8});
    const QString api = APIConstant::url();
    // Set up before the home screen is entered, so that requests made from there on already meet
    // the crowd.
    if (rivals == Rivals::Many) Http::Instance().Serve(api, CrowdedBoards);
    game.GoHome();
    LeaderboardManager::Instance().UpdateLeaderboardWinCoin(12'400);
    game.Wait(3);
}

// Moves the clock on by seven days in seconds, 604,800, and then enters the home screen anew. The
// empty scene in between makes home start again under the new date.
void ComeBackNextWeek(Harness& game) {
    game.SkipTime(7 * 24 * 3600);
    game.LoadEmptyScene();
    game.Step();
    World::Current().LoadScene(SceneName::SCENE_HOME);
    game.Wait(1);
}

void JoinLadder(Harness& game, Rivals rivals) {
    JoinBoards(game, rivals);
    // The four wins are recorded under the ladder's own id before the login, which then finds them
    // in place.
    for (int win = 0; win < 4; ++win)
        UserEventDatas::Instance().EndMatch(ChampionManager::Instance().ChampionLeaderboardID(), true);
    GameManagerServer::Instance().Login();
    game.Wait(3);
}

void OpenLadder(Harness& game, Rivals rivals) {
    JoinLadder(game, rivals);
    game.TapEach({"specialTab", "champion"});
}

// Reports the result straight to the ChampionManager without playing a match. The length of the
// wait picks which moment after the match is shown.
void EndLadderMatch(Harness& game, bool isWin, float seconds) {
    JoinLadder(game, Rivals::Many);
    ChampionManager::Instance().EndMatch(GameUtils::GetRandomUser(), isWin);
    game.Wait(seconds);
}

}  // namespace

GALLERY(Boards) {
    JoinBoards(game, Rivals::Many);
    game.TapEach({"ranks"});
}

GALLERY(BoardsAlone) {
    JoinBoards(game, Rivals::None);
    game.TapEach({"ranks"});
}

GALLERY(BoardsRewards) {
    JoinBoards(game, Rivals::None);
    game.TapEach({"ranks", "boardInfo"});
}

GALLERY(BoardsResult) {
    JoinBoards(game, Rivals::Many);
    ComeBackNextWeek(game);
}

GALLERY(BoardsResultAlone) {
    JoinBoards(game, Rivals::None);
    ComeBackNextWeek(game);
}

GALLERY(BoardsOfTheGamesService) {
    GameManager::Instance().OnShowDialog<RankDialogs>();
}

/// Nothing fills this list in play, so its rows are laid out by hand to be looked at.
GALLERY(BoardsOfTheGamesServiceRows) {
    game.StartPlayer({.coins = 48'250, .level = 8});
    GameManager::Instance().OnShowDialog<RankDialogs>();
    game.Wait(1);
    auto* page = game.Find<RankTabContent>();
    // The notice for an empty list would otherwise stay up together with the rows.
    page->panelNoData->SetActive(false);
    const std::vector<PlayerModel> players =
        RankDatas{{GameUtils::GetRandomUser(), GameUtils::GetRandomUser()}}.GetAllUser();
    constexpr float kRowStep = 74;
    float y = 105;
    // Rows go downwards: the first at 105, the second at 31. After the last row y has already
    // moved one step further, which is where the score row is placed.
    for (int rank = 0; rank < std::ssize(players); ++rank, y -= kRowStep) {
        auto* row = World::Instantiate<RankItem>(RankItem::kTemplate, page);
        row->SetLocalY(y);
        row->ParseRank(players[rank], rank);
    }
    auto* score = World::Instantiate<LeaderBoardItem>(LeaderBoardItem::kTemplate, page);
    score->SetLocalY(y);
    score->SetValue("unknown-profile", 4, 1'250'000);
    game.Step();
}

GALLERY(Champion) {
    OpenLadder(game, Rivals::Many);
}

GALLERY(ChampionAlone) {
    OpenLadder(game, Rivals::None);
}

GALLERY(ChampionSearch) {
    OpenLadder(game, Rivals::None);
    game.TapEach({"championPlay"});
}

GALLERY(ChampionFound) {
    OpenLadder(game, Rivals::None);
    game.Tap("championPlay");
    // Waits for the sound of a found match instead of a fixed time, so the page does not depend on
    // how long the search takes.
    game.WaitUntil([&game] { return game.TimesPlayed("sfx_matchFound") > 0; });
}

GALLERY(ChampionHud) {
    OpenLadder(game, Rivals::None);
    game.Tap("championPlay");
    game.Wait(8);
}

GALLERY(ChampionWinner) {
    // The same win as in ChampionWon, caught 0.8 seconds after the end instead of 3.
    EndLadderMatch(game, true, 0.8f);
}

GALLERY(ChampionWon) {
    EndLadderMatch(game, true, 3);
}

GALLERY(ChampionLost) {
    EndLadderMatch(game, false, 3);
}

GALLERY(ChampionResult) {
    JoinLadder(game, Rivals::None);
    ComeBackNextWeek(game);
}

GALLERY(ChampionAllResults) {
    JoinLadder(game, Rivals::Many);
    ComeBackNextWeek(game);
    game.TapEach({"allResults"});
}
