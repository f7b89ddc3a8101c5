#pragma once

#include "match/players/player_common.h"
#include "shell/dialogs/base_dialog.h"

/// The result of a match for two that pays nothing: the winner, the score of the series, and a rematch.
class GameResultVsFriendDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/WinnerDialog/GameOverVsFriend";

    WIRED(Label, txtWin)
    WIRED(Label, txtScore)
    WIRED(PlayerCommon, firstPlayer)
    WIRED(PlayerCommon, secondPlayer)
    /// The seat that the template crowns.
    OBSERVED(int, winnerSeat, WinnerSeat, 0)

    /// `index` is the winner's seat.
    void ParseData(const PlayerModel& first, const PlayerModel& second, int index, Callback<> rematch);

    Q_INVOKABLE void ClickPlayAgain();
    Q_INVOKABLE void ClickMainMenu();

private:
    Callback<> callbackRematch_;
};
