#pragma once

#include <optional>

#include "competition/tournament/tour_pair_types.h"
#include "match/result/win_game_dialog.h"

/// The result of a tournament match. It gives way to the bracket, except after a won final, which it celebrates.
class WinMatchDialog : public WinGameDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/WinnerDialog/WinMatchTour";
    WIRED(Label, winningTitle)
    WIRED(Node, winningTrophy)
    WIRED(Node, trophyAnni)
    WIRED(Node, betPot)
    WIRED(Node, vsImage)

    /// `nxtFrac` is the user's round after this match, and NONE once the tournament is won: `prize` and `xpAdd` show
    /// only then, and `callbackShowBracket` runs only otherwise.
    void ParseData(TourPairFraction nxtFrac, const std::vector<PlayerModel>& players, const QString& winnerId,
                   qint64 prize, qint64 xpAdd, Callback<> callbackShowBracket);
    void ClickDoubleReward() override;

protected:
    void Clear() override;
    void Show() override;
    void ShowButtonPanel(float timePer) override;

private:
    void ShowEndTour();
    void CrownChampion();
    void ShowWinningTitle(bool isWin);

    TourPairFraction nxtFrac_ = TourPairFraction::NONE;
    /// Where the template lays the trophy and the pot out, before a won final moves them aside for the buttons.
    std::optional<std::pair<QVector2D, QVector2D>> laidOut_;
};
