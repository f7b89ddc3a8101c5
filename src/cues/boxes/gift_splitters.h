#pragma once

#include <array>

#include "cues/boxes/cue_snapshot.h"
#include "cues/boxes/gift_box_configs.h"

// The splitters turn a box's prize into the items of its slots. They may run on a worker thread. What does not fit into
// whole piles is not paid.

/// An index drawn in proportion to the weights; nothing when none is positive.
std::optional<size_t> DrawByWeight(const std::vector<float>& weights);

/// Cuts coins into piles.
struct CoinGiftItem {
    static constexpr std::array<qint64, 11> GoldPackPivot{500,   1000,  2000,  3000,  4000,  5000,
                                                          10000, 20000, 30000, 50000, 100000};

    /// About `pileCount` piles, the smallest first.
    static std::vector<qint64> SplitCoinPack(qint64 amount, int pileCount);
};

/// A pile of one cue's cards.
struct CueDataPair {
    int numberTake = 0;
    CueData* data = nullptr;
    CueTier tier = CueTier::None;
};

/// Cuts cards into piles and gives each pile a cue of its own.
struct CueCardGiftItem {
    static constexpr std::array kPileSizes{3, 5, 10, 20, 25, 30};

    /// At most `pileCount` piles, the smallest first.
    static std::vector<int> CutPiles(qint64 amount, int pileCount);
    /// The lowest tier first. A pile for which no cue is left is dropped.
    std::vector<CueDataPair> SplitCardPack(const GiftBoxConfig& box, qint64 amount, int pileCount) const;

    const CueSnapshot& cues;
    float oldCardTakeRate;
};

/// Picks a box's whole cue.
struct CueGiftItem {
    /// Null when neither the drawn tier nor a later one has a cue left. `rateCue` is at least as long as the `CueDic`.
    CueData* GetCue(const GiftBoxConfig& box, const std::vector<CueRatePair>& rateCue) const;

    const CueSnapshot& cues;
};
