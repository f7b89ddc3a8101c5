/*
 * Plays the table's sounds in three separate ways: one-shots tracked as voices, a loop on its own
 * source, and music that crosses over between two channels. The static calls find the live manager
 * and work on the sources that `Init` created. One-shots and loops are dropped when the sound is
 * off or the clip does not exist, whereas music changes channel regardless.
 */
#include "table/audio/ho_audio_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween.h"
#include "table/scene/constant_data.h"

namespace {

constexpr float kTransitTime = 0.5f;

bool HasClip(const QString& name) {
    return Resources::Exists("Sounds/" + name + ".ogg");
}

}  // namespace

void BGMPlayer::Awake() {
    for (Channel& channel : channels_) channel.source = Create<AudioSource>(this);
    // `focus_` starts at 1 and `PlayBGM` flips it before playing, so the first tune runs on
    // channel 0, already at full volume if the sound is on.
    channels_[0].SetVolume(ConstantData::Sound() ? 1 : 0);
    channels_[1].SetVolume(0);
}

void BGMPlayer::PlayBGM(const QString& bgmName, bool stopImmediate) {
    if (stopImmediate)
        channels_[focus_].source->Stop();
    else
        AudioTo(channels_[focus_], 0);

    focus_ = 1 - focus_;
    // This channel may still hold the tune from two changes ago, so a missing clip stops it.
    Channel& next = channels_[focus_];
    if (HasClip(bgmName))
        next.source->Play(bgmName, true);
    else
        next.source->Stop();
    if (ConstantData::Sound()) AudioTo(next, 1);
}

void BGMPlayer::CloseBGM(bool closeImmediate) {
    // Both channels go down, as the one out of focus may still be fading. The sources are not
    // stopped, so `OpenBGM` can raise the same tune again.
    for (Channel& channel : channels_) {
        AudioTo(channel, 0);
        if (closeImmediate) Tween::Kill(channel.source, true);
    }
}

void BGMPlayer::AudioTo(Channel& channel, float volume) {
    // Two fades would fight over one volume. The new one starts from the present value, so a rise
    // cut off at 0.4 falls from 0.4.
    Tween::Kill(channel.source);
    // A pause of the game does not hold the music's fades.
    Tween::Value(channel.source, channel.volume, volume, kTransitTime, [&channel](float now) {
        channel.SetVolume(now);
    }).Unscaled();
}

void BGMPlayer::Channel::SetVolume(float value) {
    volume = value;
    source->SetVolume(value);
}

void HOAudioManager::Init() {
    SetParent(World::Current().Overlay());
    loopSource_ = Create<AudioSource>(this);
    bgmPlayer_ = Create<BGMPlayer>(this);
}

void HOAudioManager::PlayClip(const QString& clipName, float volumn, bool stopPrevousAudio) {
    if (HOAudioManager* live = Find()) live->PlayOneShot(clipName, std::clamp(volumn, 0.0f, 1.0f), stopPrevousAudio);
}

void HOAudioManager::PlayOneShot(const QString& clipName, float volume, bool stopPrevious) {
    // Just the last clip is remembered: within the interval, A then A drops the second, while A,
    // B, A plays all three.
    const bool tooSoon = clipName == lastClipName_ && Clock::Time() < repeatAllowedAt_;
    if (!ConstantData::Sound() || tooSoon || !HasClip(clipName)) return;

    if (stopPrevious) Stop();
    AudioOutput& output = AudioOutput::Instance();
    // Finished voices are dropped here, or the list would grow with each shot until `Stop`.
    std::erase_if(oneShots_, [&output](AudioOutput::Voice voice) { return !output.IsPlaying(voice); });
    oneShots_.push_back(output.Play(clipName, volume, false));
    lastClipName_ = clipName;
    repeatAllowedAt_ = Clock::Time() + playerCacheTimeInterval;
}

void HOAudioManager::Stop() {
    HOAudioManager* live = Find();
    if (!live) return;
    for (const AudioOutput::Voice voice : std::exchange(live->oneShots_, {})) AudioOutput::Instance().Stop(voice);
}

void HOAudioManager::PlayLoopClip(const QString& clipName) {
    HOAudioManager* live = Find();
    // Asking for the running loop again leaves it playing instead of restarting it.
    if (!live || !ConstantData::Sound() || live->loopName_ == clipName || !HasClip(clipName)) return;
    live->loopName_ = clipName;
    live->loopSource_->Play(clipName, true);
}

void HOAudioManager::StopLoopClip() {
    HOAudioManager* live = Find();
    if (!live) return;
    live->loopSource_->Stop();
    live->loopName_.clear();
}

void HOAudioManager::PlayBGM(const QString& bgmName, bool stopImmediate) {
    if (HOAudioManager* live = Find()) live->bgmPlayer_->PlayBGM(bgmName, stopImmediate);
}

void HOAudioManager::StopBGM(bool stopImmediate) {
    if (HOAudioManager* live = Find()) live->bgmPlayer_->CloseBGM(stopImmediate);
}

void HOAudioManager::SetSound(bool value) {
    if (Find()) ConstantData::SetSound(value);
}

void HOAudioManager::SetMusic(bool value) {
    HOAudioManager* live = Find();
    if (!live) return;
    ConstantData::SetMusic(value);
    if (value)
        live->bgmPlayer_->OpenBGM();
    else
        live->bgmPlayer_->CloseBGM(false);
}

void HOAudioManager::BallhitBall(QVector3D velocity) {
    constexpr float kVolumePerSpeed = 0.2f;
    // The largest component stands in for the length: (3, -4, 0) counts as 4 and gives 0.8.
    // Volumes go in tenths, so 1.3 gives 0.3, and `PlayClip` cuts speeds above 5 to a volume of 1.
    const float speed = std::max({std::abs(velocity.x()), std::abs(velocity.y()), std::abs(velocity.z())});
    PlayClip("game_ball_collision_strong", std::round(speed * kVolumePerSpeed * 10) / 10);
}
