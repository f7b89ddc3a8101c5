#pragma once

#include "competition/boards/leaderboard_result_dialog.h"
#include "competition/champion/champion_leaderboard.h"

/// The podium of a ladder that has ended.
class ChampionResultDialog : public LeaderboardResultDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Champion/ChampionResults";

    Q_INVOKABLE void ClickAllResult();
};

/// The same, beside the first hundred.
class ChampionFullResultsDialog : public ChampionResultDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Champion/ChampionFullResults";

    WIRED(ChampionLeaderboard, leaderboard)

    void ParseData(const UserEventData& record, const LeaderboardResponse& page) override;
};
