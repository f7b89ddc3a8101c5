#pragma once

#include <QString>

/// A round of the eight-player knockout.
enum class TourPairFraction { NONE = -1, QUATER_FINAL = 0, SEMI_FINAL = 1, FINAL = 2 };

/// How far a match of the bracket has come: seats filling, counting down, under way, decided.
enum class TourPairStatus { NONE = -1, Matching = 0, STARTING = 1, Playing = 2, MATCHEND = 4 };

constexpr int kTourRounds = 3;

constexpr int MatchesInRound(TourPairFraction round) {
    return 1 << (int(TourPairFraction::FINAL) - int(round));
}

/// Where the winners of `round` play next; NONE after the final.
constexpr TourPairFraction RoundAfter(TourPairFraction round) {
    const bool hasNext = round == TourPairFraction::QUATER_FINAL || round == TourPairFraction::SEMI_FINAL;
    return hasNext ? TourPairFraction(int(round) + 1) : TourPairFraction::NONE;
}

/// In the player's language; empty for NONE.
QString TourRoundName(TourPairFraction round);
