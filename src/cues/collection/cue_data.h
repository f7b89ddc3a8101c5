#pragma once

#include <functional>

#include "cues/collection/shop_cue_configs.h"

/// The player's progress with one cue, locked or not.
struct CueData {
    QString id;
    /// 0 while the cue is locked.
    int level = 0;
    qint64 cards = 0;
    CueKind kind = CueKind::NotUnlocked;
    /// Set in every record that the collection hands out.
    const ShopCueConfig* config = nullptr;
    RECORD(id, level, cards, kind)

    /// A record outside the collection, for a bot or a trial.
    static CueData CreateForBot(const CueData& source, int level) {
        return {.id = source.id, .level = level, .kind = CueKind::Unlocked, .config = source.config};
    }

    bool IsMaxLevel() const { return config->IsMaxLevel(level); }
    CueStats CurrentStats() const { return config->GetLevelStats(level); }
    CueStats NextStats() const { return config->GetLevelStats(level + 1); }
    CueStats FullStats() const { return config->GetFullStat(); }
    /// The price of the next step, be it the unlock or an upgrade; -1 at the last level.
    qint64 UpgradePrice() const { return config->GetPriceNext(level); }
    /// The cards of the next step; 0 at the last level.
    qint64 RequirementCard() const { return config->GetRequirementCardsNext(level); }
};

/// Records of the collection. They keep their address as they are unlocked and upgraded.
using CueList = std::vector<CueData*>;
using CueFilter = std::function<bool(const CueData&)>;

/// The cues that pass `filter`, in their order.
inline CueList FilterCues(CueList cues, const CueFilter& filter) {
    std::erase_if(cues, [&](const CueData* cue) { return !filter(*cue); });
    return cues;
}
