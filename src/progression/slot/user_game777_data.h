#pragma once

#include "platform/storage/record.h"
#include "progression/common/cooldown.h"

/// The saved wait between free spins of the 777 slot.
struct UserGame777Data {
    static constexpr int TIME_SPIN = 3600;

    /// The file time of the last spin; 0 for none.
    qint64 timespin = 0;
    RECORD(timespin)

    static UserGame777Data& Instance();

    Cooldown Wait() const { return {timespin, TIME_SPIN}; }
    bool isCanSpin() const { return Wait().IsOver(); }
    void Spin();
};
