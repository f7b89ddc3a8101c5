/*
 * Checks the bookkeeping of the puzzle levels: their order, the stars a chapter counts and the
 * score of a mission under a combo.
 */
#include "match/puzzle/level_data_index.h"
#include "match/puzzle/mission_player.h"
#include "match/puzzle/mission_records.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"
#include "table/scene/constant_data.h"

namespace {

using PuzzleTest = GameTest;

TEST_F(PuzzleTest, LevelsAreOrderedByNumberAndListedOnce) {
    // Works on a copy, so the added levels do not reach the shared index.
    LevelDataIndex index = LevelDataIndex::Instance();
    LevelData level;
    for (const char* name : {"1-10", "1-9", "1-10"}) {
        level.FileName = name;
        index.Add(level);
    }
    EXPECT_EQ(index.DumpLevelDatasWithChapter(1).size(), 4u);
    // As text "1-10" would sort before "1-9"; by number it follows it.
    EXPECT_EQ(index.Next(*index.Find("1-9"))->FileName, "1-10");
    EXPECT_FALSE(index.Next(*index.Find("2-1")));

    LevelDataIndex::Comp("2", "2-1");
    ExpectError("left name : 2 , right name : 2-1");
}

TEST_F(PuzzleTest, AChapterCountsItsStarsUpToTheFurthestLevel) {
    const LayoutInfo goals{.Star1 = 100, .Star2 = 200, .Star3 = 300};
    MissionRecords records;
    // The scores 99, 100, 299 and 300 earn 0, 1, 2 and 3 stars. Up to level 1-2 that makes 3, and
    // over all records 6.
    for (const auto& [name, score] : std::map<QString, int>{{"1-0", 99}, {"1-1", 100}, {"1-2", 299}, {"1-3", 300}})
        records.Record(name, goals.GetStarWithScore(score), score);
    Preferences::Instance().SetString(ConstantData::MissionProgressKeyName, "1-2");
    EXPECT_EQ(records.GetChapterStars(1), 3);
    EXPECT_EQ(records.GetTotleStar(), 6);
}

TEST_F(PuzzleTest, TheComboScalesTheScoreAndEndsWithALostShot) {
    LoadEmptyScene();
    MissionPlayer& seat =
        *World::Instantiate<TopMenuMission>(TopMenuMission::kPath, World::Current().Scene())->m_Player;
    seat.SetCombo(1);
    seat.AddScore(100);
    seat.AddCues(-8);
    seat.AddScore(100);
    // Two additions of 100 come to 180 and not 200, because the combo scales the score.
    EXPECT_EQ(seat.m_Score->Text(), "180");
    EXPECT_EQ(seat.m_ShotsRemain->Text(), "0");
    // The highest combo is kept after the combo itself has ended.
    EXPECT_EQ(seat.Data().MaxCombo, 1);
}

}  // namespace
