#pragma once

#include "platform/storage/record.h"
#include "progression/common/cooldown.h"

/// The saved wait between free spins of the 777 slot.
struct UserGame777Data {
    static constexpr int TIME_SPIN = 3600;

    /// The file time of the last spin; 0 for none.
    qint64 timespin = 0;
    /// Coins won by a spin whose reels were still turning; -1 when none is due.
    qint64 winDue = -1;
    RECORD(timespin, winDue)

    static UserGame777Data& Instance();

    Cooldown Wait() const { return {timespin, TIME_SPIN}; }
    bool isCanSpin() const { return Wait().IsOver(); }
    /// Starts the wait for the next free spin.
    void Spin();
    /// Ends the wait: a watched video gives a spin at once.
    void WatchVideo();
    /// Keeps a drawn win in the save until it is paid, so that a spin cut short by a crash still pays.
    void HoldWin(qint64 coins);
    /// Pays the win held, if any, and starts the wait for the next spin.
    void PayWinDue();
};
