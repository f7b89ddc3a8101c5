/*
 * Builds sets of cue statistics, either on the catalogue's scale or as shot values, and converts
 * the first into the second. Every set made here keeps the default price and card count of
 * `CueStats`, since only the statistics and sometimes the picture are filled in.
 */
#include "cues/collection/cue_stats.h"

#include <algorithm>

#include "cues/collection/shop_cue_configs.h"
#include "platform/engine/random.h"

namespace {

// Maps the scale linearly onto the range: a power of 5 gives 5 * 0.8 / 10 + 1.2 = 1.6. A statistic
// above 10 lands beyond `max`.
float ToShotValue(float statistic, float min, float max) {
    return statistic * (max - min) / CueStats::kFullScale + min;
}

}  // namespace

// Equals a converted row of zeros, unlike `CreateZero`, whose power, aim and spin lie below their
// ranges.
CueStats CueStats::CreateBasic() {
    return {.powerStrength = MIN_POWER, .aimLength = MIN_AIM, .spin = MIN_SPIN, .time = MIN_TIME};
}

CueStats CueStats::CreateSafe(float power, float aim, float spin, float time) {
    return {
        .powerStrength = std::clamp(power, MIN_POWER, MAX_POWER),
        .aimLength = std::clamp(aim, MIN_AIM, MAX_AIM),
        .spin = std::clamp(spin, MIN_SPIN, MAX_SPIN),
        .time = std::clamp(time, MIN_TIME, MAX_TIME),
    };
}

CueStats CueStats::CreateForRealUsing(const CueStats& stats, const ShopCueConfig& config) {
    return {
        .sprCue = config.sprCue,
        .powerStrength = ToShotValue(stats.powerStrength, MIN_POWER, MAX_POWER),
        .aimLength = ToShotValue(stats.aimLength, MIN_AIM, MAX_AIM),
        .spin = ToShotValue(stats.spin, MIN_SPIN, MAX_SPIN),
        .time = ToShotValue(stats.time, MIN_TIME, MAX_TIME),
    };
}

CueStats CueStats::CreateRandomRealUsing(const ShopCueConfig& config) {
    return CreateForRealUsing(CreateRandom(), config);
}

CueStats CueStats::CreateRandom() {
    const auto draw = [] { return Random::Main().Range(0.0f, kFullScale); };
    return {.powerStrength = draw(), .aimLength = draw(), .spin = draw(), .time = draw()};
}

// Because price and card count return to their defaults, a clone can compare unequal to its
// target.
CueStats CueStats::Clone(const CueStats& target) {
    return {
        .powerStrength = target.powerStrength, .aimLength = target.aimLength, .spin = target.spin, .time = target.time};
}
