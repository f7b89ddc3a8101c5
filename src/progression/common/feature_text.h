#pragma once

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"

/// A text of the category Feature, with its placeholders filled.
template <class... Values>
QString FeatureText(const QString& key, const Values&... values) {
    return Format(LanguageManager::GetString(key, LanguageCategory::Feature), values...);
}
