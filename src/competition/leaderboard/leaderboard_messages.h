#pragma once

#include <QDateTime>

#include "competition/leaderboard/leaderboard_types.h"
#include "player_data/commodities/booster_commodity.h"
#include "services/game_api/response_data.h"

/// One board of the game API's list.
struct LeaderboardInfoData {
    int id = 0;
    QString name;
    LeaderboardTier tier{};
    LeaderboardTime timeType{};
    Leaderboard leaderboard{};
    qint64 start = 0;  ///< Unix seconds, as is `end`.
    qint64 end = 0;
    QString podiumLeaderboardID;  ///< The board's id in every request, and that of its event record.
    qint64 remainingTime = 0;
    LeaderboardStatus status{};
    RECORD(id, name, tier, timeType, leaderboard, start, end, podiumLeaderboardID, remainingTime, status)

    QDateTime StartDate() const;
    QDateTime EndDate() const;
    /// The dates as long texts.
    QString startTime() const;
    QString endTime() const;
};

/// One entry of a board.
struct LeaderboardMemberData {
    QString publicID;
    qint64 score = 0;
    int rank = 0;  ///< 1 is the first.
    int id = 0;    ///< The member id.
    QString nickname;
    QString avatar;  ///< A built-in avatar's name, or the address of a picture.
    qint64 money = 0;
    QString local;  ///< A two-letter country code.
    RECORD(publicID, score, rank, id, nickname, avatar, money, local)
};

using LeaderboardInfosDataResponse = ResponseData<std::vector<LeaderboardInfoData>>;
using LeaderboardInfoDataResponse = ResponseData<LeaderboardInfoData>;
using PlayerLeaderboardResponse = ResponseData<LeaderboardMemberData>;

/// One page of a board, in rank order.
struct LeaderboardResponse : ResponseData<std::vector<LeaderboardMemberData>> {
    /// Null when the page is shorter.
    const LeaderboardMemberData* top1() const { return At(0); }
    const LeaderboardMemberData* top2() const { return At(1); }
    const LeaderboardMemberData* top3() const { return At(2); }

private:
    const LeaderboardMemberData* At(size_t index) const {
        return data && index < data->size() ? &(*data)[index] : nullptr;
    }
};

struct UpdateScoreRequest {
    qint64 score = 0;
    RECORD(score)
};

/// An entry as the dialogs show it.
struct LeaderBoardItemData {
    LeaderBoardItemData() = default;
    explicit LeaderBoardItemData(const LeaderboardMemberData& member);

    QString playerID;
    int id = 0;
    QString userName;
    QString flag;
    qint64 points = 0;
    int ranking = 0;
    QString avatarID;
    std::vector<BoosterCommodity> rewards;
    int oldRank = 0;
};
