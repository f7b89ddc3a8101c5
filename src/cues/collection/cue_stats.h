#pragma once

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

struct ShopCueConfig;

/// A cue's four statistics: on a scale of 0 to 10 in a level row of the catalogue, or converted to the shot values that
/// a match plays with.
struct CueStats {
    /// The ranges of the shot values: a factor on the stroke, the aim line's length, the reach of spin, and seconds
    /// added to each turn.
    static constexpr float MIN_POWER = 1.2f, MAX_POWER = 2;
    static constexpr float MIN_AIM = 80, MAX_AIM = 145;
    static constexpr float MIN_SPIN = 4.5f, MAX_SPIN = 6;
    static constexpr float MIN_TIME = 0, MAX_TIME = 10;
    /// The top of a level row's scale.
    static constexpr float kFullScale = 10;

    /// Only shot values carry the picture.
    Sprite sprCue = {};
    /// What the step that starts from this row costs: row 0 prices the unlock.
    qint64 price = 10000;
    int cardsRequired = 10;
    float powerStrength = 0;
    float aimLength = 0;
    float spin = 0;
    float time = 0;
    RECORD(price, cardsRequired, powerStrength, aimLength, spin, time)

    static CueStats CreateZero() { return {}; }
    /// The weakest shot values.
    static CueStats CreateBasic();
    /// Shot values, each clamped into its range.
    static CueStats CreateSafe(float power, float aim, float spin, float time);
    /// The shot values of a level row. They are not clamped.
    static CueStats CreateForRealUsing(const CueStats& stats, const ShopCueConfig& config);
    static CueStats CreateRandomRealUsing(const ShopCueConfig& config);
    /// A level row of random statistics.
    static CueStats CreateRandom();
    /// The four statistics of `target`, without its price or picture.
    static CueStats Clone(const CueStats& target);

    bool operator==(const CueStats&) const = default;
};
