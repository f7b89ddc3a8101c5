/*
 * Draws the three rounds of the bracket and moves them on. ParseData ties the cells to their
 * matches, then either starts the quarter-finals or settles the round before the user's. As
 * matches are settled, OnAPairFinished seats their winners in the next round, whose cells start
 * their own countdown once full. After a loss, LostTour must follow ParseData, since it replaces
 * the headline and settles the round the user went out in.
 */
#include "competition/tournament/tournament_bracket_dialog_v2.h"

#include "match/entry/game_room_configs.h"
#include "platform/engine/tween.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

// The bracket's headlines are its own words, the same in every language.
constexpr std::array kRoundHeadlines{"Round Quater Final", "Round Semi Final", "Round Grand Final"};
constexpr float kHomeButtonFade = 0.25f;

}  // namespace

void TournamentBracketDialogV2::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    imgBtnLost->SetActive(false);
}

void TournamentBracketDialogV2::ParseData(TournamentBracket& bracket, const TournamentRoomConfig& config,
                                          TourPairFraction playerFraction) {
    for (auto round = TourPairFraction::QUATER_FINAL; round != TourPairFraction::NONE; round = RoundAfter(round)) {
        // A match's index is also its place in the list, so the wired cells must stand in bracket
        // order: four, two and one. All rounds are tied before anything starts, because a settled
        // match may seat its winner in the next round at once.
        for (TournamentMatchModelV2& match : bracket.Round(round)) Cells(round)[match.index]->ParseData(match, config);
    }
    txtConclusion->SetText(kRoundHeadlines[int(playerFraction)]);
    txtPrizePool->SetText(GameUtils::FormatMoney(config.GetTotalPrize()));

    // With the user in the semi-final (1), round 0 is settled. After a loss in the quarter-final
    // its cells are past waiting, so StartFirstRound changes nothing.
    if (playerFraction == TourPairFraction::QUATER_FINAL)
        StartFirstRound();
    else
        FinishRound(TourPairFraction(int(playerFraction) - 1));
}

void TournamentBracketDialogV2::LostTour(TourPairFraction round) {
    txtConclusion->SetText("You lost the tournament");
    imgBtnLost->SetActive(true);
    Tween::Fade(imgBtnLost, 1, kHomeButtonFade).From(0);
    FinishRound(round);
}

void TournamentBracketDialogV2::OnClickHome() {
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
}

void TournamentBracketDialogV2::AnimationShow() {
    Tween::Fade(this, 1, transitionTime).From(0).Id(panel).OnComplete(this, &TournamentBracketDialogV2::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
}

void TournamentBracketDialogV2::AnimationHide() {
    Tween::Fade(this, 0, transitionTime).From(1).Id(panel).OnComplete(this, &TournamentBracketDialogV2::OnCompleteHide);
}

const QList<TournamentMatchItemV2*>& TournamentBracketDialogV2::Cells(TourPairFraction round) const {
    if (round == TourPairFraction::QUATER_FINAL) return quaterItems;
    return round == TourPairFraction::SEMI_FINAL ? semiItems : finalItems;
}

void TournamentBracketDialogV2::StartFirstRound() {
    for (TournamentMatchItemV2* cell : std::as_const(quaterItems)) cell->StartingGame();
}

void TournamentBracketDialogV2::FinishRound(TourPairFraction round) {
    for (TournamentMatchItemV2* cell : Cells(round))
        cell->RequireFinishRound({this, &TournamentBracketDialogV2::OnAPairFinished});
}

// The winner of quarter-final 3 goes to semi-final 1, seat 1. A match may be reported again when
// the bracket is reopened; a cell that no longer waits ignores it.
void TournamentBracketDialogV2::OnAPairFinished(const TournamentMatchModelV2& match) {
    const TourPairFraction nextRound = RoundAfter(match.fraction);
    const PlayerModel* winner = match.GetWinner();
    if (winner && nextRound != TourPairFraction::NONE)
        Cells(nextRound)[match.index / 2]->AddModel(*winner, match.index % 2);
}
