/*
 * Names the pairs of a bracket and seats their players.
 */
#include "competition/tournament_v1/tour_pair.h"

QString TourPair::IdOf(TourPairFraction fraction, int index) {
    return RoundId(fraction) + '_' + QString::number(index);
}

QString TourPair::RoundId(TourPairFraction fraction) {
    static const QStringList kIds{"QUATER_FINAL", "SEMI_FINAL", "FINAL"};
    // A fraction outside the three rounds gives "NONE".
    return kIds.value(int(fraction), "NONE");
}

void TourPair::JoinPair(const PlayerModel& player) {
    if (players.size() >= MAX_PLAYER_IN_TOURPAIR) return;
    // The user goes to the front because HoldsUser looks only there.
    players.insert(player.isbot ? players.end() : players.begin(), player);
    status = players.size() == MAX_PLAYER_IN_TOURPAIR ? TourPairStatus::STARTING : TourPairStatus::Matching;
}
