#pragma once

#include "platform/engine/callback.h"
#include "platform/storage/record.h"

/// The saved state of the day's free lucky shot.
struct UserLuckyShot {
    static constexpr int TIME_SPIN = 86400;

    /// The file time of the last free shot; 0 for none.
    qint64 timespin = 0;
    bool canSpin = true;
    RECORD(timespin, canSpin)

    /// Runs when the free shot comes or goes.
    Callback<> callbackSetNotiTab;

    static UserLuckyShot& Instance();

    /// Whether a free shot waits; renews it when its time has come.
    bool isCanSpin();
    void Shot();
    void WatchVideo();
    void ClearNextDay();
};
