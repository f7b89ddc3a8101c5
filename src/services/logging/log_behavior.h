#pragma once

#include "platform/storage/record.h"

/// One move from a screen to another.
struct LogBehaviorData {
    int day = 0;
    float time = 0;
    QString fromId;
    QString desId;
    RECORD(day, time, fromId, desId)
};

/// The screen-flow log. Saves and the login carry it, always empty.
struct LogBehaviors {
    std::vector<LogBehaviorData> logs;
    RECORD(logs)

    static LogBehaviors& Instance();
};

/// Where screens report that they open and close. Recording is switched off, so the reports go nowhere.
class LogBehavior {
public:
    /// The names of the screens.
    struct LogEvent {
        static constexpr auto GAMESCENE = "GameScene";
        static constexpr auto HOMESCENE = "HomeScene";
        static constexpr auto LOADINGSCENE = "LoadingScene";
        static constexpr auto SHOPCUE = "ShopCue";
        static constexpr auto SHOPCOIN = "ShopCoin";
        static constexpr auto SHOPDEAL = "ShopDeal";
        static constexpr auto OPENBOX = "OpenBox";
        static constexpr auto PLAYGAME = "PlayGame";
        static constexpr auto TOURNAMENT = "PlayTournament";
        static constexpr auto ACHIEVEMENT = "Achievement";
        static constexpr auto WHEEL = "Wheel";
        static constexpr auto MISSION = "Mission";
        static constexpr auto LEADERBOARD = "Leaderboard";
        static constexpr auto DAILYREWARD = "DailyReward";
        static constexpr auto USERINFO = "UserInfo";
        static constexpr auto OTHERINFO = "OtherInfo";
        static constexpr auto TUTORIAL = "Tutorial";
        static constexpr auto NEWS = "News";
        static constexpr auto VIP = "Vip";
        static constexpr auto PACKAGE = "Package";
        static constexpr auto VIDEOBONUS = "VideoBonus";
        static constexpr auto FINISHGAME = "FinishGame";
    };

    static LogBehavior& Instance();

    static void LogPush(const QString& /*des*/) {}
    static void LogPush(const QString& /*from*/, const QString& /*des*/) {}
    static void LogNoPush(const QString& /*des*/) {}
    static void LogNoPush(const QString& /*from*/, const QString& /*des*/) {}
    static void LogNoPushTutorial(const QString& /*des*/) {}
    static void LogPop() {}
    static void LogPop(const QString& /*from*/, const QString& /*des*/) {}
};
