/*
 * Keeps the win counts of one pair of players by id rather than by seat, so a rematch with swapped
 * seats carries on the score.
 */
#include "match/rules/match_series.h"

#include "platform/engine/world.h"

MatchSeries& MatchSeries::Instance() {
    return World::Local<MatchSeries>();
}

void MatchSeries::Begin(const QString& firstId, const QString& secondId) {
    if (scores_.contains(firstId) && scores_.contains(secondId)) return;
    scores_ = {{firstId, 0}, {secondId, 0}};
    lastWinGame_.reset();
}

void MatchSeries::CountWin(const QString& id, int seat) {
    // An id outside the pair adds no win, but its seat still becomes the latest winner.
    if (scores_.contains(id)) ++scores_[id];
    lastWinGame_ = seat;
}
