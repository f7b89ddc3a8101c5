#pragma once

#include "competition/boards/leaderboard_result_item.h"
#include "competition/leaderboard/user_event_datas.h"
#include "shell/dialogs/base_dialog.h"

/// The podium of a board that has ended, and the player's own final rank.
class LeaderboardResultDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/LeaderBoardV2Dialog/LeaderboardResults";

    WIRED(LeaderboardResultItem, myRank)
    WIRED(LeaderboardResultItem, top1)
    WIRED(LeaderboardResultItem, top2)
    WIRED(LeaderboardResultItem, top3)

    /// Asks for the podium of each of these boards on which the player scored, and opens the result dialog at `path`
    /// with the answer. A board whose request fails is marked handled. False when no request was sent.
    static bool RequestResults(const UserEventDatas::List& finished, const QString& path);

    virtual void ParseData(const UserEventData& record, const LeaderboardResponse& page);
    /// Marks the result as seen. Nothing is granted.
    Q_INVOKABLE void ClickRewardLeaderboard();

protected:
    UserEventData dt;
    LeaderboardResponse leaderboards;

private:
    void GetRankPlayer();
};
