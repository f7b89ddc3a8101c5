#pragma once

#include <map>
#include <vector>

#include "competition/tournament/tour_pair_types.h"
#include "match/players/player_model.h"

/// One match of a `TournamentManager` bracket.
struct TourPair {
    static constexpr int MAX_PLAYER_IN_TOURPAIR = 2;

    /// Such as "QUATER_FINAL_0".
    static QString IdOf(TourPairFraction fraction, int index);
    static QString RoundId(TourPairFraction fraction);

    QString PairID() const { return IdOf(fraction, indexPair); }
    /// Seats the user first and a bot last; a full pair takes nobody.
    void JoinPair(const PlayerModel& player);
    bool HoldsUser() const { return !players.empty() && !players.front().isbot; }

    TourPairFraction fraction = TourPairFraction::NONE;
    int indexPair = 0;
    TourPairStatus status = TourPairStatus::NONE;
    std::vector<PlayerModel> players = {};
    QString idWinner = {};
};

/// By `PairID`.
using TourPairs = std::map<QString, TourPair>;
