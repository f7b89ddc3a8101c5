#pragma once

#include <map>

#include "cues/collection/cue_data.h"

/// The cues that a box may give, as they stood at one moment. A worker thread passes these pointers on but never reads
/// through them, since the main thread may be changing the records.
struct CueSnapshot {
    struct TierCues {
        /// Unlocked, and below their last level.
        CueList owned;
        /// Locked, and not hidden.
        CueList fresh;
        /// Those of `fresh` whose unlock needs cards.
        CueList prizes;
    };

    /// Reads the player's collection; main thread only.
    static CueSnapshot Take();

    TierCues Of(CueTier tier) const { return tiers.contains(tier) ? tiers.at(tier) : TierCues{}; }

    std::map<CueTier, TierCues> tiers;
};
