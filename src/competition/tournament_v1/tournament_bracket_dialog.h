/*
 * Declares the bracket screen, which finds the cell of a pair through its round's panel and hands
 * that cell new results and players.
 */
#pragma once

#include "competition/tournament_v1/tour_match_item.h"
#include "shell/dialogs/base_dialog.h"

/// The cells of one round.
class TourFractionController : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// By `indexPair`.
    WIRED_LIST(TourMatchItem, tourMatchPanelList)
};

/// The bracket of a `TournamentManager` run.
class TournamentBracketDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/TournamentBracketDialog/TournamentBracketDialog";
    /// By round.
    WIRED_LIST(TourFractionController, tourFractionPanel)
    WIRED(Label, reward)
    WIRED(Node, homeButton)

    void ParseData(const TourPairs& allPair, qint64 prize, const Callback<>& callbackJoingame);
    void PairEndMatch(const TourPair& pair) { CellOf(pair).ParseData(pair); }
    // Takes from `pair` only the place of the cell; the player joins those already shown there, so
    // results can appear one by one.
    void JoinPair(const TourPair& pair, const PlayerModel& player) { CellOf(pair).JoinPair(player); }
    void LoseTour() { homeButton->SetActive(true); }
    Q_INVOKABLE void LoadHomeScene();
    void CancelTour();

private:
    // Requires a panel for the pair's round and a cell at its index.
    TourMatchItem& CellOf(const TourPair& pair) const;
};
