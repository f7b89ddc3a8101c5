/*
 * Checks which tables, stickers and borders a player owns, how the shop orders them, and which of
 * them reach a match or an opponent. Ownership lives in the saved singletons TableDatas and
 * UserBorderData, while the configs describe what exists. Several tests write the owned ids
 * directly and build small configs of their own, so the expected order follows from the few rows
 * in the test. Others restart the game to prove that a choice was saved and not just kept in
 * memory.
 */
#include "player_data/profile/user_profile.h"
#include "progression/achievements/achievement_datas.h"
#include "shop/cosmetics/border_configs.h"
#include "shop/cosmetics/cosmetic_row.h"
#include "shop/cosmetics/table_datas.h"
#include "shop/cosmetics/table_manager.h"
#include "shop/cosmetics/user_border_data.h"
#include "support/game_test.h"

namespace {

class Cosmetics : public GameTest {
protected:
    using IdList = std::vector<int>;

    Cosmetics() { StartPlayer(); }

    // Reduces rows to their ids, so that a comparison checks order as well as content.
    template <class Row>
    static IdList Ids(const std::vector<const Row*>& rows) {
        IdList ids;
        for (const Row* row : rows) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(Cosmetics, OnlyWhatIsOwnedReachesTheMatch) {
    TableDatas& owned = TableDatas::Instance();
    owned.BuyTable(3);
    // Buying the table again must not list it twice.
    owned.BuyTable(3);
    owned.stikerDatas.BuySticker(2);
    // The id that is not owned comes last, so if it were accepted it would replace the right one.
    for (const int id : {3, 4}) owned.SetCurrentTable(id);
    for (const int id : {2, 5}) owned.stikerDatas.SetCurrentSticker(id);
    Restart();
    LoadGame();

    TableManager& match = TableManager::Instance();
    match.GetCurrentTable();
    EXPECT_EQ(TableDatas::Instance().listTables, (IdList{0, 3}));
    EXPECT_EQ(match.Table()->id, 3);
    EXPECT_EQ(match.Sticker()->id, 2);

    // 999 has no config row, so the match falls back on the default table and leaves the sticker
    // alone.
    TableDatas::Instance().currentTableId = 999;
    match.GetCurrentTable();
    EXPECT_EQ(match.Table()->type, TableType::Default);
    EXPECT_EQ(match.Sticker()->id, 2);
}

TEST_F(Cosmetics, TheShopListsWhatIsForSaleBeforeWhatIsOwned) {
    using enum TableType;
    const TableConfigs tables{{{Buy, 5, 300}, {Buy, 7, 200}, {Buy, 6, 100}, {Default, 1}, {LuckyShot, 2}}};
    TableDatas::Instance().listTables = {1, 999, 5};
    // Tables for sale go by price, 6 at 100 before 7 at 200. The owned 1 and 5 follow, the unknown
    // 999 is dropped, and the lucky shot table is missing because it is not owned.
    EXPECT_EQ(Ids(tables.GetTablesBuyAndOwn()), (IdList{6, 7, 1, 5}));

    const StickerConfigs stickers{{{.id = 0}, {.id = 1}, {.id = 2}, {.id = 3}}};
    TableDatas::Instance().stikerDatas.stickers = {0, 2, 999};
    EXPECT_EQ(Ids(stickers.GetStickerBuyAndOwn()), (IdList{1, 3, 0, 2}));

    using enum BorderType;
    const BorderConfigs borders{{{NONE, 0}, {ACHIEVEMENT, 8}, {ACHIEVEMENT, 9}, {BUY, 1, {}, 50}, {BUY, 2, {}, 20}}};
    UserBorderData::Instance().idBorders = {0, 2, 9};
    // Unlike an owned table, the owned border 2 keeps its place by price, 20 before 50. Of the
    // achievement borders the earned 9 is listed, but 8 is not, and neither is the plain 0.
    EXPECT_EQ(Ids(borders.GetBordersBuyAndAchiementCollected()), (IdList{2, 1, 9}));
}

TEST_F(Cosmetics, OpponentsWearBordersThatSuitTheirLevel) {
    const BorderConfigs borders{
        {{.id = 0}, {.id = 1, .value = 400'000}, {.id = 2, .value = 800'000}, {.id = 3, .value = 1'500'000}}};
    EXPECT_EQ(borders.GetListBordersWithLevel(3), IdList{1});
    EXPECT_EQ(borders.GetRandomListBordersWithLevel(10, 3), (IdList{0, 2}));
    // No border suits level 99, which leaves 0 alone in the list and makes the random pick below
    // predictable.
    EXPECT_EQ(borders.GetRandomListBordersWithLevel(99, 3), IdList{0});
    EXPECT_EQ(borders.GetRandomBorderWithLevel(99), 0);
}

TEST_F(Cosmetics, ABorderBoughtAfterTheListWasFilledSurvivesARestart) {
    StartFromSave(R"({"userDatas": {"borderData": {"idBorders": [], "verBorder": 0}}})");
    UserBorderData::Instance().AddBorder(4);
    Restart();
    LoadGame();
    // The empty list was filled with 0 on loading. Filling it afresh at the restart would lose the
    // 4 added since.
    EXPECT_EQ(UserBorderData::Instance().idBorders, (IdList{0, 4}));
}

TEST_F(Cosmetics, AnOldBorderRecordIsRebuiltFromTheAchievementsEvenFinishedOnes) {
    const auto& achievements = AchievementConfigs::Instance().configs;
    const AchievementConfig& config =
        *std::ranges::find_if(achievements, [](const auto& row) { return !row.achievementBorders.empty(); });
    for (const MissionStep& step : config.steps) {
        // Each step is rewarded before the next is done, until the achievement has nothing left to
        // give.
        AchievementDatas::Instance().DoStep(config.id, step.step);
        AchievementDatas::Instance().RewardMission(config.id);
    }
    ASSERT_TRUE(AchievementDatas::Instance().IsAllComplete(config.id));
    const IdList earned = UserBorderData::Instance().idBorders;
    // More than one id means that at least one border was earned, without which the comparison
    // below would prove little.
    ASSERT_GT(earned.size(), 1u);

    StartFromSave(R"({"userDatas": {"borderData": {"idBorders": [0, 7, 9], "verBorder": 0}}})");
    // The list matches what the achievements give, so the saved 7 and 9 count for nothing by
    // themselves.
    EXPECT_EQ(UserBorderData::Instance().idBorders, earned);
}

TEST_F(Cosmetics, ABorderCellIsTickedWhileItIsWornAndPicksOnlyWhenSwitchedOn) {
    auto* cell = World::Instantiate<ChangeBorderItem>(ChangeBorderItem::kPath, World::Current().Canvas());
    std::vector<int> picked;
    const int border = BorderConfigs::Instance().GetBordersBuyAndAchiementCollected().at(0)->id;
    cell->ParseBorder(border, {Owner(), [&picked](int id) { picked.push_back(id); }}, true);
    EXPECT_FALSE(cell->tranTick->IsActiveSelf());
    // The cell is not parsed again: it follows the change of the worn border by itself.
    UserProfile::Instance().ChangeBorder(border);
    EXPECT_TRUE(cell->tranTick->IsActiveSelf());
    UserProfile::Instance().ChangeBorder(0);
    EXPECT_FALSE(cell->tranTick->IsActiveSelf());

    cell->OnClickSelect();
    EXPECT_TRUE(picked.empty()) << "the toggle is off";
    cell->OnToggle();
    // The click while the toggle was off left nothing behind, so the border is picked once.
    EXPECT_EQ(picked, std::vector{border});

    UserProfile::Instance().ChangeBorder(border);
    cell->Hide();
    UserProfile::Instance().ChangeBorder(0);
    // The tick keeps its last state, although border 0 is worn by now.
    EXPECT_TRUE(cell->tranTick->IsActiveSelf()) << "a hidden cell stops listening";
}

}  // namespace
