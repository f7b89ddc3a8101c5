/*
 * Holds the state of the bracket apart from what is on screen. Seat fills the quarter-finals with
 * bots, empties the later rounds and then puts the user in; afterwards matches change through
 * PlacePlayer and SetIndexWin. The lists are filled once, in the constructor, and their matches
 * are later overwritten in place, so pointers to them hold.
 */
#include "competition/tournament/tournament_match_model_v2.h"

#include "match/players/player_profiles.h"
#include "shell/utilities/game_utils.h"

TournamentMatchModelV2 TournamentMatchModelV2::Create(int index, TourPairFraction fraction) {
    return {.index = index, .playerModels = {}, .fraction = fraction};
}

void TournamentMatchModelV2::Prepare() {
    ResetWaiting();
    for (std::optional<PlayerModel>& seat : playerModels) seat = GameUtils::GetRandomUser();
}

// Assigning a fresh match also clears the winner and the user's seat of the last run. The status
// comes after, since Create leaves it at NONE.
void TournamentMatchModelV2::ResetWaiting() {
    *this = Create(index, fraction);
    status = TourPairStatus::Matching;
}

void TournamentMatchModelV2::PlacePlayer(const PlayerModel& player, int seat) {
    playerModels[seat] = player;
    if (!player.isbot) playerIndex = seat;
}

void TournamentMatchModelV2::SetIndexWin(int seat) {
    winIndex = seat;
    status = TourPairStatus::MATCHEND;
}

void TournamentMatchModelV2::RandomWin() {
    if (status != TourPairStatus::MATCHEND) SetIndexWin(Brelin::Random::Next(0, COUNT_PLAYER_EACH_MATCH));
}

const PlayerModel* TournamentMatchModelV2::GetWinner() const {
    // winIndex is -1 until the match is decided, so the status is checked before the seat is read.
    return status == TourPairStatus::MATCHEND && playerModels[winIndex] ? &*playerModels[winIndex] : nullptr;
}

std::vector<PlayerModel> TournamentMatchModelV2::ToListWithPlayerFirst() const {
    if (!HoldsUser() || !IsFull()) return {};
    return {*playerModels[playerIndex], *playerModels[1 - playerIndex]};
}

TournamentBracket::TournamentBracket() {
    for (auto round = TourPairFraction::QUATER_FINAL; round != TourPairFraction::NONE; round = RoundAfter(round)) {
        for (int index = 0; index < MatchesInRound(round); ++index)
            Round(round).push_back(TournamentMatchModelV2::Create(index, round));
    }
}

void TournamentBracket::Seat(const PlayerModel& user) {
    for (TournamentMatchModelV2& match : Round(TourPairFraction::QUATER_FINAL)) match.Prepare();
    for (TournamentMatchModelV2& match : Round(TourPairFraction::SEMI_FINAL)) match.ResetWaiting();
    Round(TourPairFraction::FINAL).front().ResetWaiting();
    // Has to come after Prepare, which would put a bot in this seat.
    Round(TourPairFraction::QUATER_FINAL).front().PlacePlayer(user, 0);
}
