/*
 * Turns the server's board data into what the dialogs show: Unix seconds become dates, then long
 * texts in the default locale, and a member's entry becomes a display row.
 */
#include "competition/leaderboard/leaderboard_messages.h"

#include <QLocale>

#include "shell/utilities/game_utils.h"

namespace {

/// The rank that a row is taken to have climbed from.
constexpr int kAssumedOldRank = 100;

QString LongDate(const QDateTime& time) {
    return QLocale().toString(time.date(), QLocale::LongFormat);
}

}  // namespace

QDateTime LeaderboardInfoData::StartDate() const {
    return GameUtils::UnixTimeToDateTime(start);
}

QDateTime LeaderboardInfoData::EndDate() const {
    return GameUtils::UnixTimeToDateTime(end);
}

QString LeaderboardInfoData::startTime() const {
    return LongDate(StartDate());
}

QString LeaderboardInfoData::endTime() const {
    return LongDate(EndDate());
}

// An empty nickname becomes "Player" and an empty avatar "0", so a row has something to show for
// both. `rewards` starts empty, because the entry carries none.
LeaderBoardItemData::LeaderBoardItemData(const LeaderboardMemberData& member)
    : playerID(member.publicID),
      id(member.id),
      userName(member.nickname.isEmpty() ? "Player" : member.nickname),
      flag(member.local),
      points(member.score),
      ranking(member.rank),
      avatarID(member.avatar.isEmpty() ? "0" : member.avatar),
      oldRank(kAssumedOldRank) {}
