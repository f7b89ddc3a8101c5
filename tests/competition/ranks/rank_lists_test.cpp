/*
 * Checks how scores are shortened, how the player is sorted in among others, and how the two kinds
 * of rank row fill their labels. Rows are instantiated from their own templates into the current
 * world's overlay and then read back through their public nodes.
 */
#include "competition/ranks/leader_board_item.h"
#include "competition/ranks/rank_item.h"
#include "player_data/record/user_info.h"
#include "support/game_test.h"

namespace {

class RankListsTest : public GameTest {
protected:
    template <class Row>
    static Row& Make() {
        return *World::Instantiate<Row>(Row::kTemplate, World::Current().Overlay());
    }
    /// Which of the medals of the first three are shown.
    static QList<bool> Medals(const RankItem& row) {
        QList<bool> shown;
        for (const Node* medal : row.panelRanks) shown << medal->IsActive();
        return shown;
    }
};

TEST_F(RankListsTest, AShortScoreNamesItsMagnitude) {
    // Scores are cut to one decimal, not rounded: 2,090,000 is 2.09 million and shows as 2.0M.
    const std::pair<qint64, QString> cases[] = {
        {999, "999"}, {1500, "1.5K"}, {2'090'000, "2.0M"}, {31'400'000'000, "31.4B"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(LeaderBoardItem::ShortScore(score), text);
}

TEST_F(RankListsTest, ThePlayerIsRankedAmongTheOthersByCoins) {
    StartPlayer({.coins = 500});
    // The list holds just the two others; GetAllUser adds the player, whose 500 coins fall between
    // 900 and 100.
    const RankDatas list{{{"a", "Ada", "1", 100, true, 1}, {"b", "Ben", "2", 900, true, 1}}};
    QStringList ids;
    for (const PlayerModel& user : list.GetAllUser()) ids.append(user.id);
    EXPECT_EQ(ids, (QStringList{"b", UserInfo::Instance().id, "a"}));
}

TEST_F(RankListsTest, ARankRowShowsAMedalForTheFirstThreeAndANumberAfter) {
    StartPlayer({.coins = 500});
    // One row is parsed three times, so each call must also undo what the one before it showed.
    RankItem& row = Make<RankItem>();
    const PlayerModel other{"b", "Ben", "2", 900, true, 1};

    // The position counts from 0: 1 lights the second medal and reads "2", while 3 lights none and
    // reads "#4".
    row.ParseRank(other, 1);
    EXPECT_EQ(Medals(row), (QList<bool>{false, true, false}));
    EXPECT_EQ(row.txtRank->Text(), "2");
    EXPECT_EQ(row.txtMoney->txtValue->Text(), "900");
    EXPECT_FALSE(row.panelMine->IsActive());

    // An empty list still yields the player, so front() is valid and is the user's own entry.
    row.ParseRank(RankDatas{}.GetAllUser().front(), 3);
    EXPECT_EQ(Medals(row), (QList<bool>{false, false, false}));
    EXPECT_EQ(row.txtRank->Text(), "#4");
    EXPECT_TRUE(row.panelMine->IsActive());

    // A games-service entry keeps the rank it comes with.
    row.ParseRank(2, 1'250'000, false);
    // This overload adds nothing to the rank: 2 picks the medal at index 2 and is printed as 2.
    EXPECT_EQ(Medals(row), (QList<bool>{false, false, true}));
    EXPECT_EQ(row.txtRank->Text(), "2");
    EXPECT_EQ(row.txtNickName->Text(), "unknown");
}

TEST_F(RankListsTest, AScoreRowTakesOnlyTheProfileOfItsOwnEntryAndShowsItsNameAsTyped) {
    StartPlayer();
    LeaderBoardItem& row = Make<LeaderBoardItem>();
    row.SetValue("p1", 7, 1500);
    EXPECT_EQ(row.txtNum->Text(), "#7");
    EXPECT_EQ(row.txtScore->Text(), "1.5K");
    EXPECT_EQ(row.txtName->Text(), "unknown");

    // A profile for another id must be ignored, as it may belong to an entry the row no longer
    // shows.
    row.UpdateUserDisplay("p2", "Someone else", {});
    EXPECT_EQ(row.txtName->Text(), "unknown");
    row.UpdateUserDisplay("p1", "<b>Oli</b>", {});
    // Markup in a name is escaped, so it appears as typed and does not style the label.
    EXPECT_TRUE(row.txtName->StyledText().contains("&lt;b&gt;Oli"));
}

}  // namespace
