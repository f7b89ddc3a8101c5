#pragma once

#include "competition/leaderboard/leaderboard_messages.h"
#include "services/game_api/network_helper.h"

/// The client side of the game API's boards: keeps their list, opens an event record for those that concern the player,
/// and posts the player's scores. In every request an empty `region` means the whole world.
class LeaderboardManager : public MonoSingleton<LeaderboardManager> {
public:
    using Boards = std::vector<LeaderboardInfoData>;

    const Boards& Leaderboards() const { return leaderboards_; }
    Boards LeaderBoardActive() const { return WithStatus(LeaderboardStatus::Active); }
    Boards LeaderBoardPending() const { return WithStatus(LeaderboardStatus::Pending); }
    Boards ChampionLeaderboards() const { return ActiveOfKind(Leaderboard::champion); }
    std::optional<LeaderboardInfoData> ChampionLeaderboard() const;
    /// The id of the player's coin board. It stays the same to the end of its period, even if the player changes tier.
    QString TopCoin() const;
    std::optional<LeaderboardInfoData> TopCoinLeaderboard() const { return FindActive(TopCoin()); }

    void GetAllLeaderboard();
    /// The reply is a `LeaderboardResponse`. Pages count from 1.
    void GetLeaderboardTop3(const QString& leaderboardID, OnCallApiComplete successCallback,
                            OnCallApiComplete errorCallback, const QString& region, int pageIndex, int pageSize);
    /// The reply is a `PlayerLeaderboardResponse`.
    void GetPlayerLeaderboard(const QString& leaderboardID, OnCallApiComplete successCallback,
                              OnCallApiComplete errorCallback, const QString& region = {});
    void GetLeaderboardAround(const QString& leaderboardID, OnCallApiComplete successCallback,
                              OnCallApiComplete errorCallback, int pagesize, const QString& region = {});
    void GetLeadeboardInfo(const QString& leaderboardId, OnCallApiComplete successCallback,
                           OnCallApiComplete errorCallback);

    /// A score replaces the one that the server holds.
    void UpdateLeaderboard(const QString& leaderboardID, qint64 score, const QString& region = {});
    void UpdateLeaderboards(const QString& leaderboardID, qint64 score, OnCallApiComplete successCallback,
                            OnCallApiComplete errorCallback);
    /// Posts all of the player's scores, after a short wait and one a frame.
    void UpdateAllLeaderboardActive();
    /// Adds coins won to the running gold events. They reach the server with the next posting.
    void UpdateLeaderboardWinCoin(qint64 coin);

    static bool CheckAppVersion();
    /// For checking a server by hand: logs the first three entries of each board that the player is on.
    void testLoadLeaderboard();

private:
    Boards WithStatus(LeaderboardStatus status) const;
    Boards ActiveOfKind(Leaderboard kind) const;
    std::optional<LeaderboardInfoData> FindActive(const QString& leaderboardID) const;
    bool IsListOutOfDate() const;
    void AllLeadeboardResponse(const QString& reply);
    Routine OnWaitingUpdateLeaderboard();
    Routine PostStandings(QString region);
    Routine PostEventValues(QString region);

    Boards leaderboards_;
};
