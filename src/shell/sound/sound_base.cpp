/*
 * Plays listed clips through sources that are reused once they fall silent. The map from source to
 * last key is what lets a key be stopped and the whole pool be muted.
 */
#include "shell/sound/sound_base.h"

#include "shell/core/loader_utility.h"

bool SoundConfigs::HasAudio(const QString& key) {
    const auto& sounds = LoaderUtility::GetConfig<SoundConfigs>("Games/Configs/SoundConfigs").sounds;
    if (std::ranges::find(sounds, key) != sounds.end()) return true;
    Log::Error("CLIP NULL: " + key);
    return false;
}

AudioSource* SoundBase::Play(const QString& key, bool loop) {
    if (key.isEmpty()) {
        Log::Error("KEY NULL: " + key);
        return nullptr;
    }
    AudioSource* source = SoundConfigs::HasAudio(key) ? GetSoundEffect(key) : nullptr;
    if (!source) return nullptr;
    sounds_[source] = key;
    // A reused source may still be muted from an earlier switch-off.
    source->SetMuted(false);
    source->Play(key, loop);
    return source;
}

void SoundBase::StopSound(const QString& key) {
    for (AudioSource* source : sounds_.keys(key)) source->Stop();
}

void SoundBase::OnChangeSound(bool isOn) {
    for (AudioSource* source : sounds_.keys()) source->SetMuted(!isOn);
}

void SoundBase::Clear() {
    Log::Warning("Cleared sound!");
    for (AudioSource* source : sounds_.keys()) source->Stop();
}

// Any idle source will do, whatever it played last. With all of them busy a new one is made, until
// six are playing this key; a seventh is refused.
AudioSource* SoundBase::GetSoundEffect(const QString& key) {
    constexpr int kMostSourcesPerKey = 6;
    for (AudioSource* source : sounds_.keys()) {
        if (!source->IsPlaying()) return source;
    }
    if (sounds_.keys(key).size() < kMostSourcesPerKey) return Node::Create<AudioSource>(this);
    Log::Error("FULL POOL: " + key);
    return nullptr;
}
