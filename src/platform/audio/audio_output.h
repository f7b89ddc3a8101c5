#pragma once

#include <QHash>
#include <QString>
#include <memory>

/// Plays the clips "Sounds/<name>.ogg".
class AudioOutput {
public:
    using Voice = int;

    /// The current world's output.
    static AudioOutput& Instance();
    /// The machine's sound device; null when it has none.
    static std::unique_ptr<AudioOutput> OpenDevice();

    virtual ~AudioOutput() = default;

    /// A voice that has ended, or never began, is ignored by the operations below.
    virtual Voice Play(const QString& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

/// The output of a world without sound. One-shots end at once; loops play until they are stopped.
class SilentOutput : public AudioOutput {
public:
    Voice Play(const QString& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { loopVolumes.remove(voice); }
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override { return loopVolumes.contains(voice); }

    /// How often each clip has been started.
    QHash<QString, int> timesPlayed;
    QHash<Voice, float> loopVolumes;

private:
    Voice lastVoice_ = 0;
};
