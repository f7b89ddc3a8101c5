/*
 * Checks the saved switch, then sends single sounds to the shared output, and loops and music to
 * two separate pools. A changed switch is saved before its listeners hear of it.
 */
#include "shell/sound/sound_manager.h"

#include <cmath>

#include "platform/storage/preferences.h"
#include "shell/sound/sound_base.h"

namespace {

constexpr auto kSoundKey = "sound_volumn";
constexpr auto kMusicKey = "music_volumn";

// A switch that was never saved counts as on.
bool IsSwitchedOn(const char* key) {
    return Preferences::Instance().GetInt(key, 1) == 1;
}

void SaveSwitch(const char* key, bool on) {
    Preferences::Instance().SetInt(key, on);
    Preferences::Instance().Flush();
}

float LargestComponent(QVector3D v) {
    return std::max({std::abs(v.x()), std::abs(v.y()), std::abs(v.z())});
}

}  // namespace

void SoundManager::Init() {
    soundEffect_ = Node::Create<SoundBase>(this);
    soundBg_ = Node::Create<SoundBase>(this);
    // The pools must exist by now, since adding a listener calls it at once.
    AddCallbackSounds({soundEffect_, &SoundBase::OnChangeSound});
    AddCallbackMusic({soundBg_, &SoundBase::OnChangeSound});
}

void SoundManager::Play(const QString& key, float volume) {
    // Single sounds bypass the pools, so StopSound does not reach them.
    if (IsSound() && SoundConfigs::HasAudio(key)) AudioOutput::Instance().Play(key, volume, false);
}

void SoundManager::PlayLoop(const QString& key) {
    if (IsSound()) soundEffect_->Play(key, true);
}

void SoundManager::StopSound(const QString& key) {
    soundEffect_->StopSound(key);
}

void SoundManager::PlayMusic(const QString& key) {
    // Nothing is started while music is off; switching it on later unmutes only what the pool
    // already plays.
    if (IsMusic()) soundBg_->Play(key, true);
}

void SoundManager::StopMusic(const QString& key) {
    soundBg_->StopSound(key);
}

void SoundManager::BallhitBall(QVector3D velocity) {
    // A largest component of 0.23 gives 0.73, played at 0.7. The softest hit plays at 0.5.
    const float volume = std::min(LargestComponent(velocity) + 0.5f, 1.0f);
    Play("game_ball_collision_strong", std::round(volume * 10) / 10);
}

void SoundManager::BallHitRail(QVector3D velocity) {
    // Speed counts up to 5, which is full volume; 3.21 gives 0.642, played at 0.64.
    const float volume = std::min(LargestComponent(velocity), 5.0f) * 0.2f;
    Play("RailHit", std::round(volume * 100) / 100);
}

bool SoundManager::IsMusic() const {
    return IsSwitchedOn(kMusicKey);
}
bool SoundManager::IsSound() const {
    return IsSwitchedOn(kSoundKey);
}

void SoundManager::OnChangeMusic(bool isMusic) {
    SaveSwitch(kMusicKey, isMusic);
    callbackMusics_(isMusic);
}

void SoundManager::OnChangeSounds(bool isSound) {
    SaveSwitch(kSoundKey, isSound);
    callbackSounds_(isSound);
}

void SoundManager::AddCallbackMusic(const Callback<bool>& listener) {
    callbackMusics_.Add(listener);
    listener(IsMusic());
}

void SoundManager::AddCallbackSounds(const Callback<bool>& listener) {
    callbackSounds_.Add(listener);
    listener(IsSound());
}
