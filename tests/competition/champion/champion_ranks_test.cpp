/*
 * Opens the champion detail dialog over crowded boards and checks the ranks it lists, both on a
 * second opening after the list was scrolled down and after an answer that holds no members. Both
 * tests go through OpenLadder, which waits for the loading panel to go before a count or a label
 * is read.
 */
#include "competition/champion/champion_detail_dialog.h"
#include "competition/champion/champion_leaderboard.h"
#include "competition/champion/champion_manager.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "shell/core/game_manager.h"
#include "support/crowded_boards.h"

namespace {

class ChampionRanksTest : public CrowdedBoardsTest {
protected:
    ChampionLeaderboard* OpenLadder() {
        ChampionManager::Instance().ShowChampionDetail();
        Wait(0.6f);
        auto* ranks = Find<ChampionLeaderboard>();
        EXPECT_TRUE(ranks && WaitForNetwork([ranks] { return !ranks->panelLoading->IsActive(); }));
        Wait(0.2f);
        return ranks;
    }
};

TEST_F(ChampionRanksTest, EveryOpeningOfTheLadderListsItsRanksFromTheTop) {
    ChampionLeaderboard* ranks = OpenLadder();
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->GetCount(), 100);
    ScrollView& list = *ranks->recyclerView->scrollRect;
    list.SetNormalizedPosition(0);
    Wait(0.5f);
    EXPECT_TRUE(Shows("#100 - Kenji"));

    GameManager::Instance().CloseDialog<ChampionDetailDialog>();
    Wait(1);
    ranks = OpenLadder();
    ASSERT_TRUE(ranks);
    // The reference comes from the first opening, so this relies on the dialog reusing its scroll
    // view. Position 1 is the top, 0 the bottom.
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);
    EXPECT_TRUE(Shows("#1 - Marta"));
}

TEST_F(ChampionRanksTest, AnAnswerWithoutMembersKeepsTheRanksShown) {
    ASSERT_TRUE(OpenLadder());
    GameManager::Instance().CloseDialog<ChampionDetailDialog>();
    Wait(1);
    server.handler = [](const HttpRequest& request) {
        // Only the ranking pages come back empty, so the 100 ranks expected below must stem from
        // the first opening.
        if (request.url.contains("/top/")) return HttpResponse{200, R"({"success":true,"data":[]})"};
        return CrowdedBoards(request);
    };
    ChampionLeaderboard* ranks = OpenLadder();
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->GetCount(), 100);
    EXPECT_TRUE(Shows("#1 - Marta"));
}

}  // namespace
