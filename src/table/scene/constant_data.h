#pragma once

#include <QString>

#include "platform/physics/collider.h"

/// The numbers of the strike.
struct PoolDataAsset {
    /// The impulse of a strike of power 1.
    float MaxImpulse = 60;
};

/// The constants and switches that the table shares with the modes played on it.
namespace ConstantData {

inline constexpr auto MusicVolumnKey = "music_volumn";
inline constexpr auto SoundVolumnKey = "sound_volumn";
inline constexpr auto MissionProgressKeyName = "MissionProgress";

/// What stands in the way of a rolling ball.
inline constexpr LayerMask OulineAndBallLayer = Layer::Outline | Layer::Ball;

/// Seconds.
inline constexpr float TurnWaitTime = 0.1f;
inline constexpr float TimePerRoundLow = 30;
inline constexpr float TimePerRoundHigh = 60;
inline constexpr float TimeLimitQuickFire = 120;

inline constexpr int QuickFireBallPottedPoint = 100;
inline constexpr float QuickFireComboRewards = 0.5f;
inline constexpr int maxPhysical = 20;

inline PoolDataAsset GetPoolDatas() {
    return {};
}

/// The switches of `HOAudioManager`. They start on in every run.
bool Sound();
bool Music();
void SetSound(bool isOn);
void SetMusic(bool isOn);

/// The player's stamina, at most `maxPhysical`.
int Physical();
void SetPhysical(int value);

}  // namespace ConstantData
