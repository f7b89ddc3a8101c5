/*
 * Answers what each level of a cue costs and plays with, and finds catalogue entries by id or
 * tier. The lookups read two indexes that `OnLoaded` builds, so it has to run before them. Both
 * indexes point into `configs`, which must not grow or be replaced afterwards, or the pointers
 * would dangle.
 */
#include "cues/collection/shop_cue_configs.h"

#include "cues/collection/cue_manager.h"
#include "player_data/language/language_manager.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

QString ShopCueConfig::DisplayName() const {
    return LanguageManager::GetString("CUE_NAME_" + id, LanguageCategory::Feature, cueName);
}

// The level doubles as the row index: with 3 rows, levels 0 to 2 read rows 0 to 2 and level 3
// gives -1. A negative level or a cue without rows gives 0.
qint64 ShopCueConfig::GetPriceNext(int level) const {
    if (level < 0 || statsPerLevels.empty()) return 0;
    return IsMaxLevel(level) ? -1 : statsPerLevels[level].price;
}

// The special values are the reverse of those for the price: here -1 means a bad level or no rows,
// and 0 the last level.
int ShopCueConfig::GetRequirementCardsNext(int level) const {
    if (level < 0 || statsPerLevels.empty()) return -1;
    return IsMaxLevel(level) ? 0 : statsPerLevels[level].cardsRequired;
}

CueStats ShopCueConfig::GetLevelStats(int level) const {
    return level >= 1 && level <= MaxLevel() ? statsPerLevels[level - 1] : CueStats::CreateZero();
}

void ShopCueConfig::AutoParseStats(const CueStats& additionsEachLevel) {
    // Starting at 1 keeps the first row as the base and means that `front` is not called on an
    // empty list.
    for (int row = 1; row < MaxLevel(); ++row) {
        const auto raised = [&](float CueStats::*statistic) {
            return statsPerLevels.front().*statistic + float(row) * additionsEachLevel.*statistic;
        };
        // Counts from the first row, so a base of 1.2 with 0.1 per level gives 1.5 in row 3. The
        // whole row is replaced, so its price and card count become the defaults.
        statsPerLevels[row] = CueStats::CreateSafe(raised(&CueStats::powerStrength), raised(&CueStats::aimLength),
                                                   raised(&CueStats::spin), raised(&CueStats::time));
    }
}

const ShopCueConfigs& ShopCueConfigs::Instance() {
    return LoaderUtility::GetConfig<ShopCueConfigs>("Games/Configs/ShopCueConfigs");
}

void ShopCueConfigs::OnLoaded() {
    for (const ShopCueConfig& config : configs) {
        dicConfigs_.insert(config.id, &config);
        // A second run would list every cue twice in its tier, while the index by id would merely
        // be overwritten.
        if (TierList* list = GameUtils::FindBy(dictTierLists_, &TierList::tier, config.tier))
            list->configs.push_back(&config);
        else
            dictTierLists_.push_back({config.tier, {&config}});
    }
}

const ShopCueConfig* ShopCueConfigs::GetConfig(const QString& id) const {
    const ShopCueConfig* config = GetConfigRisk(id);
    if (!config) Log::Error("ShopCueConfigs GetConfig NOT FOUND: " + id);
    return config;
}

ShopCueConfigs::List ShopCueConfigs::GetConfigs(const QStringList& ids) const {
    List found;
    for (const QString& id : ids) {
        // Unknown ids are skipped without an error, so the result can be shorter than `ids`, whose
        // order it keeps.
        if (const ShopCueConfig* config = GetConfigRisk(id)) found.push_back(config);
    }
    return found;
}

ShopCueConfigs::List ShopCueConfigs::GetConfigsByTier(CueTier tier) const {
    if (const TierList* list = GameUtils::FindBy(dictTierLists_, &TierList::tier, tier)) return list->configs;
    Log::Error("ShopCueConfigs GetConfigsByTier NOT FOUND: " + CueManager::TierToString(tier));
    return {};
}
