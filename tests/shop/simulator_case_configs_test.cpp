/*
 * Runs the shop's economy simulator and checks the coins, experience and log rows it ends with.
 * The tests that expect exact sums first pin a case to a single result, then simulate, so that no
 * draw can change the outcome. The fixture starts a player and resets the simulator's own
 * holdings, which are kept apart from the player's saved data.
 */
#include "shop/simulator/simulator_case_configs.h"

#include "player_data/save/game_data_manager.h"
#include "support/game_test.h"

namespace {

class EconomySimulator : public GameTest {
protected:
    EconomySimulator() {
        StartPlayer();
        simulator.ResetData();
    }

    // Leaves the case with one possible result. The case must be present in the configs, because
    // the iterator found is dereferenced at once.
    void AlwaysEnds(caseName action, const SimulatorCaseResult& result) {
        std::ranges::find(simulator.configs, action, &SimulatorCaseConfig::caseName)->results = {result};
    }

    // Held by value, so the costs and results that a test overwrites do not reach the shared
    // instance.
    SimulatorCaseConfigs simulator = SimulatorCaseConfigs::Instance();
};

TEST_F(EconomySimulator, AWholeRunLeavesTheRealPlayerAlone) {
    const QByteArray before = GameDatas::Instance().ToText();
    simulator.AutoSimulate();
    EXPECT_GT(simulator.levelInfo.currentLevel, 10);
    EXPECT_TRUE(std::ranges::all_of(simulator.info, [](const BoosterCommodity& held) { return held.value >= 0; }));
    EXPECT_EQ(GameDatas::Instance().ToText(), before);
}

TEST_F(EconomySimulator, ALoserPlaysUntilTheCoinsRunOut) {
    AlwaysEnds(caseName::PlayRoom_1k, {.resultCaseName = "Lose", .ratio = 1});
    // 2500 coins pay for two games at 1000 each and leave 500, too little for a third. Each loss
    // gives 10 experience, and sessions count from 0, so the second row reads Session 1.
    simulator.info.front().value = 2500;
    simulator.FindSuitableGameRoom();

    ASSERT_EQ(simulator.listViewObj.size(), 2u);
    EXPECT_EQ(simulator.levelInfo.currentExp, 20);
    EXPECT_EQ(simulator.listViewObj.back().res,
              "Session 1 user Play Harbour Pub with cost COIN 1000 and get  with result Lose");
    EXPECT_EQ(simulator.GetLog(), "COIN 500; BOX_NOMAL 2; BOX_RARE 0; BOX_LEGENDARY 0; CUE_CARD 0; CUE 0");
}

TEST_F(EconomySimulator, ACarefulWinnerStaysInTheCheapRoomAndCollectsLevelGifts) {
    AlwaysEnds(caseName::PlayRoom_1k, {"Win", {{BoosterType::COIN, 2000}}, 1});
    simulator.typeUser = typeOfUser::User_Play_1k_Room;
    // Two wins turn the starting 10,000 coins into 10,000 - 2 * 1000 + 2 * 2000 = 12,000, to which
    // the gift of level 3 is added.
    simulator.DES_SIMULATE_NUMGAME = 2;
    simulator.FindSuitableGameRoom();

    ASSERT_EQ(simulator.levelInfo.currentLevel, 3);
    const qint64 gift = CommonLevel::Instance().getLevelConfigByLevel(3).listGift.front().value;
    EXPECT_EQ(simulator.Holding(BoosterType::COIN), 12'000 + gift);
}

TEST_F(EconomySimulator, ASitOutThatCostsAFeeEarnsTheExperienceOfTheRoomItPays) {
    struct Row {
        std::vector<BoosterCommodity> costs;
        const char* result;
        qint64 exp;
    };
    const Row rows[] = {
        {{{BoosterType::COIN, 5000}}, "Win", 26}, {{{BoosterType::COIN, 5000}}, "Lose", 13}, {{}, "Win", 0}};
    for (const Row& row : rows) {
        // Each row starts again from 10,000 coins and no experience; otherwise the sums of one row
        // would carry into the next.
        simulator.ResetData();
        auto sitOut =
            std::ranges::find(simulator.configs, caseName::NotEnoughMoneyToPlayRoom, &SimulatorCaseConfig::caseName);
        sitOut->costs = row.costs;
        sitOut->results = {{.resultCaseName = row.result, .ratio = 1}};
        simulator.SimulateCase(caseName::NotEnoughMoneyToPlayRoom);

        EXPECT_EQ(simulator.levelInfo.currentExp, row.exp) << row.result;
        EXPECT_EQ(simulator.Holding(BoosterType::COIN), 10'000 - (row.costs.empty() ? 0 : 5000)) << row.result;
    }
}

}  // namespace
