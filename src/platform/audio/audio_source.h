#pragma once

#include "platform/audio/audio_output.h"
#include "platform/engine/node.h"

/// Plays one clip at a time, and falls silent when it is destroyed.
class AudioSource : public Node {
public:
    void Play(const QString& clip, bool loop = false);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);
    void SetMuted(bool muted);

protected:
    void OnDestroy() override { Stop(); }

private:
    float HeardVolume() const { return muted_ ? 0 : volume_; }

    AudioOutput::Voice voice_ = 0;
    float volume_ = 1;
    bool muted_ = false;
};
