#include "competition/ranks/leader_board_item.h"
#include "competition/ranks/rank_item.h"
#include "support/game_test.h"

using RankListsTest = GameTest;

TEST_F(RankListsTest, AShortScoreNamesItsMagnitude) {
    const std::pair<qint64, QString> cases[] = {
        {999, "999"}, {1500, "1.5K"}, {2'090'000, "2.0M"}, {31'400'000'000, "31.4B"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(LeaderBoardItem::ShortScore(score), text);
}

TEST_F(RankListsTest, ThePlayerIsRankedAmongTheOthersByCoins) {
    StartPlayer({.coins = 500});
    const RankDatas list{{{"a", "Ada", "1", 100, true, 1}, {"b", "Ben", "2", 900, true, 1}}};
    QStringList ids;
    for (const PlayerModel& user : list.GetAllUser()) ids.append(user.id);
    EXPECT_EQ(ids, (QStringList{"b", UserInfo::Instance().id, "a"}));
}
