#pragma once

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

/// The countries that have a flag. The emoji font draws them.
struct UserFlagConfigs {
    /// Two-letter codes, in upper case.
    std::vector<QString> flags;
    Sprite defaultFlags;
    RECORD(flags, defaultFlags)

    static const UserFlagConfigs& Instance();

    /// `defaultFlags` for any code that is not listed exactly so.
    Sprite GetFlagByCountryCode(const QString& code) const;
    QString GetRandomCountryCode() const;
};
