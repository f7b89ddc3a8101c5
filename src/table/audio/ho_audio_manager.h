#pragma once

#include <QVector3D>
#include <array>

#include "platform/audio/audio_source.h"
#include "shell/core/mono_singleton.h"

/// Background music on two sources, so that one tune fades into the next.
class BGMPlayer : public Node {
public:
    void PlayBGM(const QString& bgmName, bool stopImmediate);
    void CloseBGM(bool closeImmediate);
    void OpenBGM() { AudioTo(channels_[focus_], 1); }

protected:
    void Awake() override;

private:
    struct Channel {
        AudioSource* source = nullptr;
        float volume = 0;

        void SetVolume(float value);
    };

    static void AudioTo(Channel& channel, float volume);

    std::array<Channel, 2> channels_;
    int focus_ = 1;
};

/// The table's own audio: one-shots with a guard against repeats, one loop, and music. It follows the switches of
/// `ConstantData`, not those of `SoundManager`. Without a live manager its operations do nothing.
class HOAudioManager : public MonoSingleton<HOAudioManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Seconds in which the last one-shot does not play again.
    TUNED(float, playerCacheTimeInterval, 0.05f)

    static void PlayClip(const QString& clipName, float volumn = 1, bool stopPrevousAudio = false);
    /// Stops the one-shots.
    static void Stop();
    static void PlayLoopClip(const QString& clipName);
    static void StopLoopClip();
    static void PlayBGM(const QString& bgmName, bool stopImmediate);
    static void StopBGM(bool stopImmediate);
    static void SetSound(bool value);
    static void SetMusic(bool value);

    static void BallhitBall(QVector3D velocity);
    static void FireBall() { PlayClip("game_cue_collision_strong"); }
    static void PottedBall() { PlayClip("game_enter_pocket"); }
    static void Break() { PlayClip("Break"); }
    static void Explosion() { PlayClip("Explosion"); }

protected:
    void Init() override;

private:
    void PlayOneShot(const QString& clipName, float volume, bool stopPrevious);

    AudioSource* loopSource_ = nullptr;
    BGMPlayer* bgmPlayer_ = nullptr;
    QString loopName_;
    QString lastClipName_;
    double repeatAllowedAt_ = 0;
    std::vector<AudioOutput::Voice> oneShots_;
};
