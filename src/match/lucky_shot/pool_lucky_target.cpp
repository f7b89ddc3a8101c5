/*
 * Turns a ball's distance from the target into a prize rank and animates the matching ring. One
 * table of radii serves both the ranking and the ring sizes, so what is drawn and what is paid
 * agree. Clear blanks the rings, and ResetTarget brings them back for the next layout.
 */
#include "match/lucky_shot/pool_lucky_target.h"

#include <array>

#include "platform/engine/tween.h"

namespace {

/// The outer edges of the ranks 1 to 4. The rings are drawn from these too.
constexpr std::array kRingRadii{0.25f, 0.55f, 0.9f, 1.3f};
constexpr float kRingFade = 0.2f;

}  // namespace

float LuckyTargetRound::Radius() const {
    // A round outside 1 to 4 yields radius 0 instead of reading past the table.
    return round >= 1 && round <= std::ssize(kRingRadii) ? kRingRadii[round - 1] : 0;
}

void LuckyTargetRound::Reward(float alpha, Callback<> callback) {
    Tween::Fade(sprCircle, alpha, kRingFade).OnComplete(std::move(callback));
    parReward->SetActive(true);
}

void LuckyTargetRound::Clear(float alpha) {
    sprCircle->SetAlpha(alpha);
    parReward->SetActive(false);
}

std::optional<int> PoolLuckyTarget::RankAt(float distance) {
    // Finds the first radius that is not below the distance, so the table must stay ascending:
    // 0.25 gives rank 1, 0.6 gives rank 3, and 1.31 gives none.
    const auto ring = std::ranges::lower_bound(kRingRadii, distance);
    if (ring == kRingRadii.end()) return std::nullopt;
    return int(ring - kRingRadii.begin()) + 1;
}

void PoolLuckyTarget::Reward(int rank, Callback<> callback) {
    Clear();
    const auto ring = std::ranges::find(circles, rank, &LuckyTargetRound::round);
    // When no ring carries this rank, the callback does not run.
    if (ring != circles.end()) (*ring)->Reward(1, std::move(callback));
}

void PoolLuckyTarget::Clear() {
    for (LuckyTargetRound* ring : circles) ring->Clear(0);
}

void PoolLuckyTarget::ResetTarget() {
    for (LuckyTargetRound* ring : circles) ring->Clear(1);
}
