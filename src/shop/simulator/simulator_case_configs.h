#pragma once

#include "player_data/level/user_level_data.h"
#include "shop/simulator/simulator_case_config.h"

/// How the simulated player picks a room: the dearest they can pay for, or the dearest up to this fee.
enum class typeOfUser { User_Play_Highest_Room = -1, User_Play_1k_Room = 1000, User_play_10k_Room = 10000 };

/// The economy simulator: plays a made-up player through days of rewards, matches and boxes, and logs their holdings.
/// It reads the real tables and the real player's calendar, and changes neither. `tools/lab economy` runs it.
class SimulatorCaseConfigs {
public:
    std::vector<SimulatorCaseConfig> configs;
    typeOfUser typeUser = typeOfUser::User_Play_Highest_Room;
    /// The days to simulate, and the matches and tournaments tried on each.
    int DES_SIMULATE_SESSION = 0;
    int DES_SIMULATE_NUMGAME = 0;
    int DES_SIMULATE_NUMTOUR = 0;
    /// A value of P is a chance of P - 1 in 100 on each day.
    int PERCENT_SPINWHEEL = 0;
    int PERCENT_PLAYTOUR = 0;
    int PERCENT_LUCKYSHOT = 0;
    RECORD(configs, typeUser, DES_SIMULATE_SESSION, DES_SIMULATE_NUMGAME, DES_SIMULATE_NUMTOUR, PERCENT_SPINWHEEL,
           PERCENT_PLAYTOUR, PERCENT_LUCKYSHOT)

    /// The day, from 1.
    int sesson = 1;
    UserLevelData levelInfo;
    /// The holdings, one entry for each kind.
    std::vector<BoosterCommodity> info;
    std::vector<SimulateResultView> listViewObj;
    QString log;

    static SimulatorCaseConfigs& Instance();

    /// Starts a run.
    void ResetData();
    /// Plays every day that remains.
    void AutoSimulate();
    void NextSession() { ++sesson; }
    void SimulateCase(caseName caseS);
    void FindSuitableGameRoom();
    void FindSuitableTourRoom();

    const SimulatorCaseConfig* GetCaseInfo(caseName caseS) const;
    qint64 Holding(BoosterType type) const;
    /// The holdings as a line of text.
    QString GetLog() const;

private:
    void SimulateDay();
    void OpenAll(BoosterType box, caseName opening);
    void GainExp(qint64 exp);
    void Receive(const BoosterCommodity& gift) { CommonLevel::AddGiftToList(info, gift); }
    /// Each pays its rewards and returns its line of the log.
    QString DoAllMissions();
    QString TakeDailyReward(const SimulatorCaseResult& result);

    std::vector<BoosterCommodity> listDailyReward_;
};
