#pragma once

#include "progression/challenges/challenge_configs.h"

/// The player's progress in one challenge.
struct ChallengeData {
    /// A copy that holds the counts, so that later edits of the table leave a running challenge alone.
    ChallengeConfig config;
    bool isReward = false;
    RECORD(config, isReward)

    void DoChallenge(int goalId, qint64 step);
    void DoChallenge(int actionId, ChallengeType type, qint64 step);
    bool IsComplete() const { return config.IsComplete(); }
    bool IsCompleteChallenge(int actionId, ChallengeType type) const;
    /// Open now and not yet claimed.
    bool IsRunning() const;
    float GetTimeRemain() const { return config.GetTimeRemain(); }
};

/// The saved record of every challenge that the player has met.
class ChallengeDatas {
public:
    RecordList<ChallengeData> challenges;
    RECORD(challenges)

    static ChallengeDatas& Instance();

    /// Starts the challenges that are open now.
    void OpenGame();
    void StartChallenge(const ChallengeConfig& config);

    ChallengeData* GetChallenge(int id) const;
    /// The first running challenge; the first with such a goal.
    ChallengeData* GetChallengeActive() const;
    ChallengeData* GetChallengeActive(int actionid, ChallengeType type) const;
    /// Whether a win there would bring a goal closer.
    bool IsContantChallenge(int actionid, ChallengeType type) const;

    void DoChallengeWinRoom(int roomid);
    void DoChallenegeWinToruanemt(int roomid);
    void DoChallenge(int id, int challengeId, int step);

    /// Whether its prize waits.
    bool IsComplete(const ChallengeData& challenge) const;
    RecordList<ChallengeData> CompleteChallenge() const;
    /// Marks the claim and gives the prize cue; false, with nothing changed, when no prize waits.
    bool RewardChallenge(const ChallengeData& challenge);

private:
    void CountWin(int roomid, ChallengeType type);
};
