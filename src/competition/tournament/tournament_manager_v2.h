#pragma once

#include "competition/tournament/tournament_match_model_v2.h"
#include "match/entry/game_room_configs.h"
#include "shell/core/mono_singleton.h"

class TournamentBracketDialogV2;

/// Runs the eight-player knockout: the search, the fee, the user's way through the bracket, and the prize.
///
/// Only the user's matches are played; the bracket's cells settle the others. A run outlives the scenes but is not
/// saved.
class TournamentManagerV2 : public MonoSingleton<TournamentManagerV2> {
public:
    /// Starts a run. The fee is taken when the search ends, so cancelling it is free.
    void JoinTour(const TournamentRoomConfig& config, const PlayerModel& main);
    /// A run with no fee and no prizes.
    void JoinTourLite(const PlayerModel& main);
    /// Takes the result of the user's match, which lasted `timePlaying` seconds.
    void EndMatchMain(const PlayerModel& winnerModel, float timePlaying);

    /// The round that the user plays next, or went out in.
    TourPairFraction PlayerFraction() const { return playerFraction_; }
    bool IsMainWonLastMatch() const { return isMainWonLastMatch_; }
    /// Its name, in the player's language.
    QString GetNameCurrentFraction() const;
    /// The user's match of that round; null, with an error, when there is none.
    TournamentMatchModelV2* GetPlayerPairModel();
    TournamentBracket& Bracket() { return bracket_; }

private:
    void ShowBracketFromMatchMaking();
    void WinTournament();
    void ShowBracketEndMatch();
    TournamentBracketDialogV2* ShowBracket();

    TournamentRoomConfig config_;
    TournamentBracket bracket_;
    TourPairFraction playerFraction_ = TourPairFraction::QUATER_FINAL;
    bool isMainWonLastMatch_ = false;
};
