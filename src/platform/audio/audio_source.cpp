/*
 * Plays one clip at a time through the current world's output, keeping its voice for later
 * changes.
 */
#include "platform/audio/audio_source.h"

void AudioSource::Play(const QString& clip, bool loop) {
    // `voice_` remembers a single voice, so a loop replaced without stopping could no longer be
    // reached.
    Stop();
    voice_ = AudioOutput::Instance().Play(clip, HeardVolume(), loop);
}

void AudioSource::Stop() {
    AudioOutput::Instance().Stop(voice_);
}
bool AudioSource::IsPlaying() const {
    return AudioOutput::Instance().IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    AudioOutput::Instance().SetVolume(voice_, HeardVolume());
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    // Passes the unchanged volume on, so that a sounding voice gets a fresh `HeardVolume()`.
    SetVolume(volume_);
}
