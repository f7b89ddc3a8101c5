#pragma once

#include <QHash>

#include "platform/audio/audio_source.h"
#include "platform/storage/record.h"

/// The table of the clips that may be played.
struct SoundConfigs {
    std::vector<QString> sounds;
    RECORD(sounds)

    /// False, with an error, when there is no clip named `key`.
    static bool HasAudio(const QString& key);
};

/// A pool of sources for the sounds that can be stopped or muted while they play.
class SoundBase : public Node {
public:
    /// Null, with an error, when nothing can play.
    AudioSource* Play(const QString& key, bool loop = false);
    void StopSound(const QString& key);
    /// Mutes or unmutes the pool.
    void OnChangeSound(bool isOn);
    void Clear();

private:
    AudioSource* GetSoundEffect(const QString& key);

    /// Every source of the pool, with the key that it played last.
    QHash<AudioSource*, QString> sounds_;
};
