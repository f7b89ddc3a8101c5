#pragma once

#include "competition/leaderboard/leaderboard_messages.h"
#include "competition/leaderboard/user_event_datas.h"
#include "shell/core/mono_singleton.h"

struct PlayerModel;

/// The champion ladder: one-off matches against bots for as long as its board runs, each win of a run worth twice the
/// last.
class ChampionManager : public MonoSingleton<ChampionManager> {
public:
    /// The coins that it costs, after a loss, to continue the run or to start over.
    static constexpr qint64 kRetryPrice = 10'000;

    void StartChampion(const std::optional<LeaderboardInfoData>& data);
    /// Opens the ladder's page.
    void ShowChampionDetail();
    void StartMatch();
    /// Counts the match and shows its result.
    void EndMatch(const PlayerModel& other, bool isWin);

    /// The saved record of the active board; null when there is none.
    static UserEventData* GetActiveChampionData();
    static UserEventData* GetChampionData(const QString& id);
    /// The ladders that have ended and whose result has not been seen.
    static UserEventDatas::List GetFinishChampionData();
    static bool IsHaveChampion() { return GetActiveChampionData() != nullptr; }
    QString ChampionLeaderboardID() const { return championId_; }
    /// What the next win would give; 0 without a ladder.
    static qint64 GetCurrentPoint();
    static qint64 GetPointByMatch(int match) { return UserEventData::PointsAfter(match); }
    /// "1st", "2nd", "3rd", and "{n}th" for every other number in English.
    static QString FormatMatch(int match);

    /// For development: ends a match by the toss of a coin, without playing it.
    Routine fakeGame();

private:
    QString championId_;
};

/// For development: a ladder on a record of its own, without a server.
namespace TestChampion {

inline constexpr auto TEST_EVENT = "test_event";

void startEvent();
void winMatch();
void loseMatch();

}  // namespace TestChampion
