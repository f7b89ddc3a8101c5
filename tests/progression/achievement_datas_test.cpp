/*
 * Runs a player's achievement records against a table cut down to one ladder of targets. Each test
 * puts its ladder in place, reports steps, claims, and then judges by the cash held, since a paid
 * step is worth one cash. Records live in a singleton, so they are emptied before each test, and
 * OpenGame is what brings them into line with a new table.
 */
#include "progression/achievements/achievement_datas.h"

#include "progression/progression_test.h"
#include "shell/core/loader_utility.h"
#include "shop/cosmetics/user_border_data.h"

namespace {

class Achievements : public ProgressionTest {
protected:
    static AchievementDatas& All() { return AchievementDatas::Instance(); }

    /// Replaces the table with one ladder whose every step pays one cash, and opens it.
    static AchievementData& UseLadder(int id, std::initializer_list<qint64> targets,
                                      std::vector<AchievementBorderItem> borders = {}) {
        AchievementConfig row;
        row.id = id;
        row.achievementBorders = std::move(borders);
        for (const qint64 target : targets) row.steps.push_back({.step = target, .booster = {BoosterType::CASH, 1}});
        LoaderUtility::GetConfig<AchievementConfigs>("Games/Configs/AchievementConfigs").configs = {row};
        All().OpenGame();
        // RecordsFollowAChangedTable holds on to this reference while the table changes, so
        // OpenGame has to update a record in place.
        return *All().GetMission(id);
    }

    static void ClaimAll(int id) {
        // No ladder here has more than four steps, so the surplus calls also check that a claim
        // with nothing due pays nothing.
        for (int attempt = 0; attempt < 10; ++attempt) All().RewardMission(id);
    }

    void SetUp() override {
        StartPlayer({.cash = 0});
        All().missions.clear();
    }
};

TEST_F(Achievements, EachStepReachedPaysOnceAndABorderReplacesTheCommodity) {
    const AchievementData& ladder =
        UseLadder(MissionID::PLAY_GAME, {10, 50, 100, 500}, {{.index = 1, .idBorder = 101}});
    All().DoStep(ladder.id, 10);
    All().DoStep(ladder.id, 110);
    // At 120 the targets 10, 50 and 100 are all reached, yet the count is of achievements, not
    // steps. The claims then give cash, border 101 and cash.
    EXPECT_EQ(All().CountCompleteMission(), 1);
    ClaimAll(ladder.id);
    EXPECT_EQ(Held(BoosterType::CASH), 2);
    EXPECT_TRUE(UserBorderData::Instance().HasBorder(101));
    EXPECT_EQ(ladder.GetProgress(), "120/500");
    EXPECT_EQ(All().CountCompleteMission(), 0);

    All().DoStep(ladder.id, 380);
    ClaimAll(ladder.id);
    All().OpenGame();
    EXPECT_EQ(Held(BoosterType::CASH), 3);
    EXPECT_EQ(ladder.status, Status::DONE);
    EXPECT_EQ(All().GetCountMissionCompleteds(), 4);
}

TEST_F(Achievements, ALossKeepsAnEarnedStreakRewardAndDoesNotReopenPaidOnes) {
    const AchievementData& streak = UseLadder(MissionID::WIN_GAME_IN_A_ROW, {2, 4});
    All().DoStep(streak.id, 2);
    All().ResetStep(streak.id, 0);
    EXPECT_EQ(All().CountCompleteMission(), 1);
    ClaimAll(streak.id);

    All().OpenGame();
    All().DoStep(streak.id, 2);
    ClaimAll(streak.id);
    EXPECT_EQ(Held(BoosterType::CASH), 1);
}

TEST_F(Achievements, RecordsFollowAChangedTable) {
    const AchievementData& ladder = UseLadder(MissionID::PLAY_GAME, {10, 20});
    All().DoStep(ladder.id, 25);
    ClaimAll(ladder.id);
    const auto state = [&] { return std::tuple(ladder.index, ladder.totalStep, ladder.status); };

    UseLadder(ladder.id, {10, 20, 30});
    EXPECT_EQ(state(), std::tuple(2, 30, Status::DOING));
    UseLadder(ladder.id, {10, 20, 22});
    EXPECT_EQ(state(), std::tuple(2, 22, Status::COMPLETE));
    // With 25 steps done, 10 is passed and 40 is not, so the index falls back from 2 to 1.
    UseLadder(ladder.id, {10, 40, 80});
    EXPECT_EQ(state(), std::tuple(1, 40, Status::DOING));

    UseLadder(MissionID::WIN_GAME, {1});
    All().DoStep(ladder.id, 100);
    EXPECT_EQ(All().CountCompleteMission(), 0);
    ClaimAll(ladder.id);
    EXPECT_EQ(Held(BoosterType::CASH), 2);
}

}  // namespace
