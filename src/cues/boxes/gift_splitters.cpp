/*
 * Cuts the coins and cards of a box into piles and picks the cues that go with them. Both cutters
 * work greedily from the largest size down, and hold a pile back when it would use up the prize
 * too early or take too large a share. Each card pile then draws a tier by weight and a cue from
 * that tier's candidates, and a whole cue is drawn by weights of its own.
 */
#include "cues/boxes/gift_splitters.h"

#include <numeric>

#include "platform/engine/log.h"
#include "platform/engine/text.h"
#include "shell/utilities/game_utils.h"

namespace {

/// No pile should hold more than this share of a prize, or the other slots would look empty.
constexpr double kLargestShare = 0.7;

bool IsTooLargeAShare(qint64 pile, qint64 amount) {
    return kLargestShare * double(amount) < double(pile);
}

qint64 LargestCoinPileWithin(qint64 amount) {
    const auto above = std::ranges::upper_bound(CoinGiftItem::GoldPackPivot, amount);
    // Below the smallest size there is nothing to step back to, so 300 gives 500, while 2500 gives
    // 2000.
    return above == CoinGiftItem::GoldPackPivot.begin() ? *above : *std::prev(above);
}

/// All of the tier's owned cues and a few of its locked ones. Country cards go to owned cues only.
CueList CardCandidates(const CueSnapshot& snapshot, CueTier tier, float oldCardTakeRate) {
    CueSnapshot::TierCues cues = snapshot.Of(tier);
    if (tier != CueTier::Country) {
        // At least one locked cue is asked for: with a rate of 0.7, 10 locked cues give 3, and 2
        // give 1.
        const int freshCount = std::max(1, int((1 - oldCardTakeRate) * float(cues.fresh.size())));
        std::ranges::copy(GameUtils::QueryRandom(cues.fresh, freshCount), std::back_inserter(cues.owned));
    }
    return cues.owned;
}

/// The drawn tier if it has a candidate, else the next that has, else the nearest before it.
std::optional<size_t> NearestTierWithCandidates(const std::vector<CueList>& candidates, size_t drawn) {
    for (size_t tier = drawn; tier < candidates.size(); ++tier) {
        if (!candidates[tier].empty()) return tier;
    }
    for (size_t tier = drawn; tier-- > 0;) {
        if (!candidates[tier].empty()) return tier;
    }
    return std::nullopt;
}

}  // namespace

std::optional<size_t> DrawByWeight(const std::vector<float>& weights) {
    const float drawn = Brelin::Random::Next(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    std::optional<size_t> chosen;
    float reached = 0;
    for (size_t index = 0; index < weights.size() && reached <= drawn; ++index) {
        // Weights of 1, 0 and 3 with 2 drawn choose index 2. Only positive weights are remembered,
        // so rounding at the upper end still leaves a valid choice.
        if (weights[index] > 0) chosen = index;
        reached += weights[index];
    }
    return chosen;
}

std::vector<qint64> CoinGiftItem::SplitCoinPack(qint64 amount, int pileCount) {
    if (pileCount == 1) return {LargestCoinPileWithin(amount)};
    std::vector<qint64> piles;
    qint64 left = amount;
    for (auto size = GoldPackPivot.rbegin(); size != GoldPackPivot.rend() && std::ssize(piles) < pileCount; ++size) {
        qint64 count = left / *size;
        // Holds one pile back when the coins would run out with slots still free: 10000 in 3 piles
        // skips 10000, takes one 5000 instead of two, then 4000 and 1000. The count itself is not
        // capped, so 500000 in 3 gives five piles of 100000.
        const bool endsEarly =
            left % *size == 0 && *size != GoldPackPivot.front() && std::ssize(piles) + count < pileCount;
        if (endsEarly || IsTooLargeAShare(*size, amount)) --count;
        if (count <= 0) continue;
        piles.insert(piles.begin(), count, *size);
        left -= count * *size;
    }
    return piles;
}

std::vector<int> CueCardGiftItem::CutPiles(qint64 amount, int pileCount) {
    if (pileCount <= 0) return {};
    // The loop below skips a size that overflows the pile count, so without this exit 200 cards in
    // 5 piles would pay nothing instead of five piles of 30.
    if (amount / kPileSizes.back() > pileCount) return std::vector<int>(pileCount, kPileSizes.back());
    std::vector<int> piles;
    qint64 left = amount;
    for (auto size = kPileSizes.rbegin(); size != kPileSizes.rend() && std::ssize(piles) < pileCount; ++size) {
        qint64 count = left / *size;
        if (std::ssize(piles) + count > pileCount) continue;
        const qint64 given = amount - left;
        const bool endsEarly = given + count * *size >= left && std::ssize(piles) + count < pileCount;
        // 20 cards in 3 piles pass over 20, take one 10 instead of two, and then two 5s. The
        // smallest size is exempt, as nothing smaller could use the rest.
        if (*size != kPileSizes.front() && (endsEarly || IsTooLargeAShare(*size, left))) --count;
        if (count <= 0) continue;
        piles.insert(piles.begin(), count, *size);
        left -= count * *size;
    }
    return piles;
}

std::vector<CueDataPair> CueCardGiftItem::SplitCardPack(const GiftBoxConfig& box, qint64 amount, int pileCount) const {
    std::vector<float> rates;
    std::vector<CueList> candidates;
    for (const auto& [tier, rate] : box.cueCardDic) {
        rates.push_back(rate);
        candidates.push_back(CardCandidates(cues, tier, oldCardTakeRate));
    }

    std::vector<CueDataPair> piles;
    for (const int size : CutPiles(amount, pileCount)) {
        const std::optional<size_t> tier = NearestTierWithCandidates(candidates, DrawByWeight(rates).value_or(0));
        if (!tier) break;
        CueData* cue = GameUtils::GetRandomSafe(candidates[*tier]);
        // Taken out so that no later pile drawn from this tier gets the same cue.
        std::erase(candidates[*tier], cue);
        piles.push_back({size, cue, box.cueCardDic[*tier].tierID});
    }
    Log::Info(Format("SplitPack.Count {0}", piles.size()));
    // Stable, so piles of one tier stay smallest first, as they were cut.
    std::ranges::stable_sort(piles, {}, &CueDataPair::tier);
    return piles;
}

CueData* CueGiftItem::GetCue(const GiftBoxConfig& box, const std::vector<CueRatePair>& rateCue) const {
    std::vector<float> weights;
    for (size_t tier = 0; tier < box.CueDic.size(); ++tier)
        weights.push_back(box.CueDic[tier].rate / rateCue[tier].rate);

    // Unlike the card draw, this moves on to later tiers only and does not turn back to an earlier
    // one.
    for (size_t tier = DrawByWeight(weights).value_or(0); tier < box.CueDic.size(); ++tier) {
        if (CueData* cue = GameUtils::GetRandomSafe(cues.Of(box.CueDic[tier].tierID).prizes)) return cue;
        Log::Info(Format("NOT CUE: ERROR (none left in tier {0})", box.CueDic[tier].tierID));
    }
    return nullptr;
}
