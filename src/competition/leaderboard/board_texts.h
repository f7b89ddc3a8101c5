#pragma once

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"

/// The texts that the boards and the ladder share.
namespace BoardTexts {

/// A countdown's pattern, with whole days.
inline constexpr auto kDaysAndClock = "dd' days 'hh':'mm':'ss";
/// Stands for a value that has not arrived.
inline constexpr auto kPending = "...";

/// A term of the category Feature, with its placeholders filled.
template <class... Values>
QString Get(const QString& key, const Values&... values) {
    return Format(LanguageManager::GetString(key, LanguageCategory::Feature), values...);
}

}  // namespace BoardTexts
