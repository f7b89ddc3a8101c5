#pragma once

#include "player_data/commodities/booster_commodity.h"

/// The actions of the simulated player. The hundreds tell the families apart.
enum class caseName {
    DoAllMission = 8,
    GetDailyReward = 9,
    Mở_Box_Normal = 100,
    Mở_Box_Rare = 101,
    Mở_Box_Legend = 102,
    SpinWheel_Free = 201,
    SpinWheel_Ads = 202,
    SpinWheel_IAP = 203,
    NotEnoughMoneyToPlayRoom = 600,
    PlayRoom_1k = 601,
    PlayRoom_5k = 602,
    PlayRoom_10k = 603,
    PlayRoom_50k = 604,
    PlayRoom_100k = 605,
    PlayRoom_500k = 606,
    PlayRoom_1M = 607,
    PlayTour_5k = 701,
    PlayTour_20k = 702,
    PlayTour_100k = 703,
    PlayTour_500k = 704,
    PlayTour_1M = 705,
    PlayLuckyShot = 1000,
};

/// One possible outcome of an action.
struct SimulatorCaseResult {
    /// "Win" earns a match's full experience, and "X2" doubles a daily reward of coins.
    QString resultCaseName;
    std::vector<BoosterCommodity> gifts;
    /// The probability.
    double ratio = 0;
    RECORD(resultCaseName, gifts, ratio)
};

/// One action of the simulated player: what it costs and how it may end.
struct SimulatorCaseConfig {
    QString actionName;
    ::caseName caseName = ::caseName::NotEnoughMoneyToPlayRoom;
    std::vector<BoosterCommodity> costs;
    std::vector<SimulatorCaseResult> results;
    RECORD(actionName, caseName, costs, results)

    SimulatorCaseResult RandomResult() const;
};

/// One action as it was played.
struct SimulateResultView {
    SimulatorCaseResult result;
    caseName casesimulate = caseName::NotEnoughMoneyToPlayRoom;
    int session = 0;
    /// Its line of the log.
    QString res;
};
