/*
 * Decodes sound files into 16-bit samples and plays them through OpenAL sources that are created
 * once and reused. Playing a clip claims an idle source, stamps it with a new voice number and
 * attaches the clip's buffer, which is decoded on first use and kept until the output is
 * destroyed. Later calls pass that number and look the source up again, so a voice whose source
 * has since been reused finds nothing. The context has to be current before the first source is
 * made and until the last buffer is deleted.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <QBuffer>
#include <algorithm>
#include <array>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace {

struct Samples {
    // libsndfile wants this zeroed before it opens a file for reading.
    SF_INFO format{};
    std::vector<short> values;
};

QBuffer& AsBuffer(void* file) {
    return *static_cast<QBuffer*>(file);
}

Samples Decode(QByteArray encoded) {
    SF_VIRTUAL_IO access{
        .get_filelen = [](void* file) -> sf_count_t { return AsBuffer(file).size(); },
        .seek = [](sf_count_t offset, int from, void* file) -> sf_count_t {
            QBuffer& buffer = AsBuffer(file);
            // QBuffer seeks to absolute positions only, so the offset is added to its base: from
            // position 100, an offset of 20 with SEEK_CUR goes to 120.
            buffer.seek(offset + (from == SEEK_CUR ? buffer.pos() : from == SEEK_END ? buffer.size() : 0));
            return buffer.pos();
        },
        .read = [](void* into, sf_count_t count, void* file) -> sf_count_t {
            return AsBuffer(file).read(static_cast<char*>(into), count);
        },
        .write = nullptr,
        .tell = [](void* file) -> sf_count_t { return AsBuffer(file).pos(); },
    };
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::ReadOnly);
    Samples samples;
    if (SNDFILE* file = sf_open_virtual(&access, SFM_READ, &samples.format, &buffer)) {
        // A frame holds one value for each channel, so 1000 stereo frames need 2000 values.
        samples.values.resize(samples.format.frames * samples.format.channels);
        sf_readf_short(file, samples.values.data(), samples.format.frames);
        sf_close(file);
    }
    return samples;
}

/// A fixed pool of OpenAL sources. When all are busy, a new sound is dropped.
class OpenAlOutput : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        for (Channel& channel : channels_) alGenSources(1, &channel.source);
    }

    ~OpenAlOutput() override {
        // Sources go before buffers, because OpenAL does not delete a buffer that is still
        // attached to a source.
        for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
        for (const ALuint buffer : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    Voice Play(const QString& clip, float volume, bool loop) override {
        const auto free = std::ranges::find_if_not(channels_, &Channel::IsPlaying);
        if (free == channels_.end()) return 0;
        free->voice = ++lastVoice_;
        alSourcei(free->source, AL_BUFFER, ALint(BufferOf(clip)));
        alSourcei(free->source, AL_LOOPING, loop);
        SetVolume(free->voice, volume);
        alSourcePlay(free->source);
        return free->voice;
    }

    void Stop(Voice voice) override {
        if (const Channel* channel = Find(voice)) alSourceStop(channel->source);
    }

    void SetVolume(Voice voice, float volume) override {
        if (const Channel* channel = Find(voice)) alSourcef(channel->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }

    bool IsPlaying(Voice voice) const override {
        const Channel* channel = Find(voice);
        return channel && channel->IsPlaying();
    }

private:
    struct Channel {
        ALuint source = 0;
        // Differs from 0, the answer of Play for a dropped sound, so that looking up 0 does not
        // match a channel that has yet to play.
        Voice voice = -1;

        bool IsPlaying() const {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state == AL_PLAYING;
        }
    };

    const Channel* Find(Voice voice) const {
        const auto found = std::ranges::find(channels_, voice, &Channel::voice);
        return found == channels_.end() ? nullptr : &*found;
    }

    ALuint BufferOf(const QString& clip) {
        if (buffers_.contains(clip)) return buffers_[clip];
        const Samples samples = Decode(Resources::Read("Sounds/" + clip + ".ogg").value_or(QByteArray()));
        // The lookup stores 0 straight away, so a clip that fails is decoded and logged once;
        // after that it gets 0, which to OpenAL means no buffer, and stays silent.
        ALuint& buffer = buffers_[clip];
        if (samples.values.empty()) {
            Log::Error("Cannot decode the sound " + clip);
            return buffer;
        }
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.values.data(), ALsizei(samples.values.size() * sizeof(short)), samples.format.samplerate);
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Channel, 32> channels_;
    QHash<QString, ALuint> buffers_;
    Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (context) return std::make_unique<OpenAlOutput>(device, context);
    // With no context there is no output to own the device, so it is closed here.
    if (device) alcCloseDevice(device);
    Log::Warning("There is no sound device; the game will be silent.");
    return nullptr;
}
