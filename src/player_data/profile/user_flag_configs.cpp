/*
 * Picks flags and random countries from the configured list, and builds a listed country's flag as
 * an "emoji:" text instead of loading a picture.
 */
#include "player_data/profile/user_flag_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

/// Unicode spells a flag as its country's code in regional indicator letters.
QString FlagEmoji(const QString& code) {
    constexpr char32_t kRegionalIndicatorA = 0x1F1E6;
    std::u32string letters;
    // "VN" becomes U+1F1FB U+1F1F3, since V is 21 letters after A and N is 13. Only the capitals A
    // to Z land on indicator letters, and these lie beyond 16 bits, hence the 32-bit string.
    for (const QChar letter : code) letters += kRegionalIndicatorA + (letter.unicode() - u'A');
    return QString::fromStdU32String(letters);
}

}  // namespace

const UserFlagConfigs& UserFlagConfigs::Instance() {
    return LoaderUtility::GetConfig<UserFlagConfigs>("Games/Configs/FlagConfigs");
}

Sprite UserFlagConfigs::GetFlagByCountryCode(const QString& code) const {
    return std::ranges::find(flags, code) == flags.end() ? defaultFlags : "emoji:" + FlagEmoji(code);
}

QString UserFlagConfigs::GetRandomCountryCode() const {
    return GameUtils::GetRandomSafe(flags);
}
