#pragma once

#include <array>
#include <optional>
#include <vector>

#include "competition/tournament/tour_pair_types.h"
#include "match/players/player_model.h"

/// One match of the bracket. Its winner takes seat `index % 2` of match `index / 2` in the next round.
struct TournamentMatchModelV2 {
    static constexpr int COUNT_PLAYER_EACH_MATCH = 2;
    static constexpr int kNoSeat = -1;

    static TournamentMatchModelV2 Create(int index, TourPairFraction fraction);

    /// Seats two new bots.
    void Prepare();
    /// Empties the seats for the winners of the round before.
    void ResetWaiting();
    /// Anyone but a bot is the user.
    void PlacePlayer(const PlayerModel& player, int seat);
    void SetIndexWin(int seat);
    /// Settles an undecided match by the toss of a coin.
    void RandomWin();

    bool HoldsUser() const { return playerIndex != kNoSeat; }
    bool IsFull() const { return playerModels[0] && playerModels[1]; }
    /// Null while undecided.
    const PlayerModel* GetWinner() const;
    /// The user and the opponent; empty unless both are seated.
    std::vector<PlayerModel> ToListWithPlayerFirst() const;

    int index = 0;
    std::array<std::optional<PlayerModel>, COUNT_PLAYER_EACH_MATCH> playerModels;
    TourPairStatus status = TourPairStatus::NONE;
    TourPairFraction fraction = TourPairFraction::NONE;
    int winIndex = kNoSeat;
    /// The user's seat.
    int playerIndex = kNoSeat;
};

/// The seven matches of a tournament. They keep their addresses, since the cells on screen point to them.
class TournamentBracket {
public:
    TournamentBracket();

    /// Starts over with `user` at the top of the draw, and seven new bots.
    void Seat(const PlayerModel& user);
    std::vector<TournamentMatchModelV2>& Round(TourPairFraction round) { return rounds_[int(round)]; }

private:
    std::array<std::vector<TournamentMatchModelV2>, kTourRounds> rounds_;
};
