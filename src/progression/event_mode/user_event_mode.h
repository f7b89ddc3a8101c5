#pragma once

#include "platform/storage/record.h"
#include "progression/common/cooldown.h"

/// The saved wait between event matches.
struct UserEventMode {
    static constexpr int TIME_PLAY = 300;

    /// The file time at which the last match began; 0 for none.
    qint64 timeplay = 0;
    bool isCanPlay = true;
    RECORD(timeplay, isCanPlay)

    static UserEventMode& Instance();

    Cooldown Wait() const { return {timeplay, TIME_PLAY}; }
    bool IsCanPlay() const { return Wait().IsOver(); }
    void Play();
};

