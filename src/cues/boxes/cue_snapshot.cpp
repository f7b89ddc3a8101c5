/*
 * Copies, tier by tier, the lists of cues that a box may draw from, so that generating need not
 * ask the collection again.
 */
#include "cues/boxes/cue_snapshot.h"

#include "cues/collection/cue_manager.h"

CueSnapshot CueSnapshot::Take() {
    const CueManager& cues = CueManager::Instance();
    CueSnapshot snapshot;
    for (const ShopCueConfigs::TierList& list : ShopCueConfigs::Instance().DictTierLists()) {
        TierCues& tier = snapshot.tiers[list.tier];
        tier.owned = cues.GetDatasByTierKind(list.tier, CueKind::UnlockedNonMaxed);
        tier.fresh = cues.GetDatasByTierKind(list.tier, CueKind::NotUnlocked, CueManager::FilterNotHidden);
        // Filtering `fresh` keeps hidden cues out here too.
        tier.prizes = FilterCues(tier.fresh, CueManager::FilterHaveRequireCards);
    }
    return snapshot;
}
