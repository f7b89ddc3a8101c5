#pragma once

#include "platform/engine/resources.h"
#include "player_data/commodities/booster_commodity.h"

enum class ChallengeType { None = 0, WinRoom = 1, WinTournament = 2 };

/// One goal of a challenge: so many wins in one room or tournament.
struct Challenge {
    int id = 0;
    /// The id of the room or tournament.
    int actionid = 0;
    qint64 total = 0;
    qint64 current = 0;
    ChallengeType type = ChallengeType::None;
    Sprite sprIcon;
    Sprite sprBg;
    RECORD(id, actionid, total, current, type, sprIcon, sprBg)

    void DoStep(qint64 step) { current += step; }
    bool IsComplte() const { return current >= total; }
    /// The goal's heading, and what it asks for.
    QString GetName() const;
    QString GetChallenge() const;
};

/// The prize of a challenge. Only the cue is paid.
struct ChallengeReward {
    struct Cue {
        QString id;
        int level = 0;
        RECORD(id, level)
    };

    std::vector<BoosterCommodity> boosters;
    Cue cues;
    RECORD(boosters, cues)
};

/// A set of goals that is open between two instants.
struct ChallengeConfig {
    int id = 0;
    QString name;
    /// Unix seconds; the end is not included.
    qint64 timeStart = 0;
    qint64 timeEnd = 0;
    std::vector<Challenge> challenges;
    ChallengeReward reward;
    RECORD(id, name, timeStart, timeEnd, challenges, reward)

    const Challenge* GetChallenge(int goalId) const;
    const Challenge* GetChallenge(int actionId, ChallengeType type) const;
    bool IsComplete() const;
    bool IsActive(qint64 now) const { return timeStart <= now && now < timeEnd; }
    /// Whether it opens within so many days.
    bool IsComming(qint64 day) const;
    /// Seconds to the end: 0 before the start, negative after the end.
    float GetTimeRemain() const;
};

/// The schedule of challenges.
struct ChallengeConfigs {
    std::vector<ChallengeConfig> challenges;
    RECORD(challenges)

    static const ChallengeConfigs& Instance();

    const ChallengeConfig* GetChallengeConfig(int id) const;
    std::vector<const ChallengeConfig*> GetActiveChallenges() const;
    const ChallengeConfig* GetActiveChallenge() const;
    /// Those that open within two days.
    std::vector<const ChallengeConfig*> GetCommingChallenge() const;
};
