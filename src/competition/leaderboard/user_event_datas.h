#pragma once

#include "competition/leaderboard/leaderboard_types.h"
#include "platform/storage/record.h"

/// What the player has gathered on one board during its period: coins won, or the champion ladder's points.
struct UserEventData {
    /// The most that one win on the ladder gives.
    static constexpr qint64 MAX_POINT = 4096;

    UserEventData() = default;
    UserEventData(QString id, QString icon, qint64 start, qint64 end, Leaderboard kind);

    QString eventid;
    qint64 value = 0;
    QString valueIcon;
    qint64 startDay = 0;  ///< Unix seconds, as is `endDay`; both belong to the period.
    qint64 endDay = 0;
    qint64 rank = 0;
    int match = 0;  ///< The run of wins on the ladder.
    bool lastWin = false;
    bool isReward = false;  ///< The result has been handled.
    LeaderboardTier tier = LeaderboardTier::none;
    Leaderboard leaderboard = Leaderboard::gold;
    RECORD(eventid, value, valueIcon, startDay, endDay, rank, match, lastWin, isReward, tier, leaderboard)

    /// Despite the name, true while the period runs.
    bool IsEnd() const;
    qint64 TimeRemain() const;

    /// Adds only while the period runs. Returns `value`.
    qint64 AddValue(qint64 valueAdd);
    /// Returns the new `value`; -1, with nothing changed, when there is too little.
    qint64 SubValue(qint64 valueSub);

    bool IsFristMatch() const { return match == 0; }
    /// The points of the win that follows a run of `wins`: they double with each.
    static qint64 PointsAfter(int wins);
    qint64 GetPoint() const { return PointsAfter(match); }
    qint64 GetNextPoint() const { return PointsAfter(match); }
};

/// The saved event records. None is ever removed; every change saves, and an unknown id changes nothing.
struct UserEventDatas {
    using List = std::vector<UserEventData*>;

    RecordList<UserEventData> events;
    RECORD(events)

    static UserEventDatas& Instance();

    UserEventData* GetEventDataById(const QString& id) const;
    bool IsHaveEvent(const QString& id) const { return GetEventDataById(id) != nullptr; }
    List GetAllLeaderboardActive() const;
    /// The running records of one kind.
    List GetLeaderboardByType(Leaderboard l) const;
    List GetAllLeaderboardFinishAndNotReward() const;
    /// Those of one kind.
    List GetAllLeaderboardFinishAndNotReward(Leaderboard l) const;

    /// False when a record with that id exists; it is kept as it is.
    bool StartEvent(const UserEventData& eventData);
    UserEventData* AddValueEvent(const QString& id, qint64 value);
    /// Null when the record holds too little.
    UserEventData* SubValueEvent(const QString& id, qint64 value);
    void StartMatch(const QString& id);
    /// A loss keeps the run; only `LoseStreak` ends it.
    void EndMatch(const QString& id, bool isWin);
    void LoseStreak(const QString& id);
    void Rewards(const QString& id);
    void Save();
};
