#pragma once

#include <QHash>

#include "cues/collection/cue_stats.h"
#include "cues/collection/cue_tier.h"

/// One cue of the catalogue.
///
/// Level 0 is locked and level N, the number of rows, is the last. Level L plays with row L - 1, and row L prices the
/// step to L + 1.
struct ShopCueConfig {
    /// A Country cue's id is its region code, in upper case.
    QString id;
    QString cueName;
    Sprite sprCue;
    /// A hidden cue comes from offers only: the shop's pages, boxes and bots leave it out.
    bool isHide = false;
    CueTier tier = CueTier::None;
    CueUnlockType unlockType = CueUnlockType::None;
    CueUnlockType upgradeType = CueUnlockType::None;
    /// The key, in the category Feature, of the text that says how a cue that is not for sale is won.
    QString unlockText;
    std::vector<CueStats> statsPerLevels;
    RECORD(id, cueName, sprCue, isHide, tier, unlockType, upgradeType, unlockText, statsPerLevels)

    /// The cue's name in the player's language.
    QString DisplayName() const;
    int MaxLevel() const { return int(statsPerLevels.size()); }
    bool IsMaxLevel(int level) const { return statsPerLevels.empty() || level >= MaxLevel(); }
    /// -1 at the last level.
    qint64 GetPriceNext(int level) const;
    /// 0 at the last level.
    int GetRequirementCardsNext(int level) const;
    /// All zero for a level that the cue does not have.
    CueStats GetLevelStats(int level) const;
    CueStats GetFullStat() const { return GetLevelStats(MaxLevel()); }
    /// Fills the rows after the first: each adds `additionsEachLevel` once more, within the shot ranges.
    void AutoParseStats(const CueStats& additionsEachLevel);
};

/// The catalogue of every cue in the game.
class ShopCueConfigs {
public:
    using List = std::vector<const ShopCueConfig*>;
    struct TierList {
        CueTier tier = CueTier::None;
        List configs;
    };

    std::vector<ShopCueConfig> configs;
    RECORD(configs)

    static const ShopCueConfigs& Instance();
    /// Builds the indexes.
    void OnLoaded();

    /// Null, with an error, when there is no such cue.
    const ShopCueConfig* GetConfig(const QString& id) const;
    /// The same without the error.
    const ShopCueConfig* GetConfigRisk(const QString& id) const { return dicConfigs_.value(id); }
    /// The entries of those ids that the catalogue holds.
    List GetConfigs(const QStringList& ids) const;
    QStringList GetAllIds() const { return dicConfigs_.keys(); }
    /// In catalogue order; empty, with an error, when the tier has no cue.
    List GetConfigsByTier(CueTier tier) const;
    /// The tiers in the order in which they first appear.
    const std::vector<TierList>& DictTierLists() const { return dictTierLists_; }

private:
    QHash<QString, const ShopCueConfig*> dicConfigs_;
    std::vector<TierList> dictTierLists_;
};

/// The cues released since the first version. Only these join a collection that is already saved.
struct NewCuePack {
    static constexpr auto kPath = "Games/Configs/NewCues";

    std::vector<QString> newIds;
    RECORD(newIds)
};
