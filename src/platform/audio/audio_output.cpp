/*
 * Picks one output per world on first use: the sound device, or `SilentOutput` when the world is
 * stepped by hand or no device opens.
 */
#include "platform/audio/audio_output.h"

#include "platform/engine/world.h"

namespace {

struct ChosenOutput {
    ChosenOutput() {
        if (!World::Current().Options().steppedByHand) output = AudioOutput::OpenDevice();
        if (!output) output = std::make_unique<SilentOutput>();
    }

    std::unique_ptr<AudioOutput> output;
};

}  // namespace

AudioOutput& AudioOutput::Instance() {
    return *World::Local<ChosenOutput>().output;
}

AudioOutput::Voice SilentOutput::Play(const QString& clip, float volume, bool loop) {
    ++timesPlayed[clip];
    ++lastVoice_;
    // One-shots are not stored, so `IsPlaying` is false for them at once.
    if (loop) loopVolumes[lastVoice_] = volume;
    return lastVoice_;
}

void SilentOutput::SetVolume(Voice voice, float volume) {
    // Without the check, `operator[]` would add an entry and bring a stopped loop back to life.
    if (IsPlaying(voice)) loopVolumes[voice] = volume;
}
