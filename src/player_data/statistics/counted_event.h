#pragma once

#include "platform/engine/text.h"
#include "services/analytics/log_game_analytics.h"

/// Reports an analytics event and, for a player's first fifty, the numbered event that `numberedName` is the pattern
/// of.
inline void LogCountedEvent(const QString& name, const QString& numberedName, int count) {
    constexpr int kLastNumbered = 50;
    LogGameAnalytics::Instance().LogEvent(name);
    if (count >= 1 && count <= kLastNumbered) LogGameAnalytics::Instance().LogEvent(Format(numberedName, count));
}
