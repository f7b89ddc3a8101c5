#pragma once

#include "platform/engine/world.h"

namespace VelNet {

/// Which logs the event service wants. All are on at the start of a run, until the service says otherwise.
struct LogConfig {
    bool LogAds = true;
    bool LogLevel = true;
    bool LogInApp = true;
    bool LogResource = true;
    bool LogTimeLoadGame = true;
    bool LogSessionMode = true;

    static LogConfig& Instance() { return World::Local<LogConfig>(); }
};

}  // namespace VelNet
