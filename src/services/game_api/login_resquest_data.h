#pragma once

#include "player_data/statistics/user_statistics.h"
#include "services/game_api/response_data.h"
#include "services/logging/log_behavior.h"

struct CueRequestData {
    struct Cue {
        QString id;
        int level = 0;
        qint64 cards = 0;
        int kind = 0;
        RECORD(id, level, cards, kind)
    };

    QString currentId = "default";
    int level = 0;
    qint64 cards = 0;
    std::vector<Cue> cues;  ///< The unlocked ones.
    RECORD(currentId, level, cards, cues)
};

struct LevelRequestData {
    int currentLevel = 0;
    qint64 currentExp = 0;
    RECORD(currentLevel, currentExp)
};

struct VipRequestData {
    int tier = 0;
    qint64 current = 0;
    RECORD(tier, current)
};

/// The avatar border in use, and those owned.
struct FrameRequestData {
    int current = 0;
    std::vector<int> totals;
    RECORD(current, totals)
};

/// A player's profile as the game API knows it: the body of a login, and the answer about any player.
struct LoginResquestData {
    int id = 0;  ///< The member id; only the server fills it.
    QString nickname;
    QString avatar;
    qint64 money = 0;
    QString deviceID;
    QString local;
    CueRequestData cues;
    LevelRequestData level;
    VipRequestData vips;
    UserStatistics stats;
    FrameRequestData frame;
    std::vector<LogBehaviorData> logs;
    RECORD(id, nickname, avatar, money, deviceID, local, cues, level, vips, stats, frame, logs)

    static LoginResquestData OfPlayer();
};

using LoginResponseData = ResponseData<LoginResquestData>;
