#pragma once

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"

/// The texts that the boards and the ladder share.
namespace BoardTexts {

/// Stands for a value that has not arrived.
inline constexpr auto kPending = "...";

/// A term of the category Feature, with its placeholders filled.
template <class... Values>
QString Get(const QString& key, const Values&... values) {
    return Format(LanguageManager::GetString(key, LanguageCategory::Feature), values...);
}

/// A countdown's pattern, with whole days, in the player's language: "dd' days 'hh':'mm':'ss" in English.
inline QString DaysAndClock() {
    return Get("BOARD_DAYS_CLOCK", "dd'", "'hh':'mm':'ss");
}

}  // namespace BoardTexts
