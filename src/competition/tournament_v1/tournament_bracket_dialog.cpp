/*
 * Spreads the pairs of a bracket over their cells by round and index, and stops the countdowns of
 * those cells when the tour is left.
 */
#include "competition/tournament_v1/tournament_bracket_dialog.h"

#include "shell/core/game_manager.h"
#include "shell/utilities/game_utils.h"

void TournamentBracketDialog::ParseData(const TourPairs& allPair, qint64 prize, const Callback<>& callbackJoingame) {
    reward->SetText(GameUtils::FormatMoneyDot(prize));
    homeButton->SetActive(false);
    for (const auto& [id, pair] : allPair) {
        // Set before ParseData, which may start the countdown that ends in this callback.
        CellOf(pair).callbackJoinGame = callbackJoingame;
        CellOf(pair).ParseData(pair);
    }
}

void TournamentBracketDialog::LoadHomeScene() {
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
    CancelTour();
}

void TournamentBracketDialog::CancelTour() {
    // A countdown left running could still enter a match after the dialog has closed.
    for (TourMatchItem* cell : FindAll<TourMatchItem>(this)) cell->Cancel();
    OnCloseDialog();
}

TourMatchItem& TournamentBracketDialog::CellOf(const TourPair& pair) const {
    return *tourFractionPanel[int(pair.fraction)]->tourMatchPanelList[pair.indexPair];
}
