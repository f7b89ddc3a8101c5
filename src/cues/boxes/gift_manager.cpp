/*
 * Hands rewards to the player and sums up their coins and cards for mission progress. Each item
 * goes to the cue collection or the profile at once, while its coins or cards are added to a tally
 * kept in the `World`; the commit reports the tally and clears it. Packs are built from a box's
 * items or flattened from plain reward lists.
 */
#include "cues/boxes/gift_manager.h"

#include "cues/collection/cue_manager.h"
#include "player_data/profile/user_profile.h"
#include "progression/event_mode/event_mode_prize_configs.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_categories.h"

GiftManager::GiftItemPack::GiftItemPack(BoosterType type, std::vector<GiftItemData> items, bool watchVideo)
    : boxType(type), isWatchVideo(watchVideo), datas(std::move(items)) {}

GiftManager::GiftItemPack::GiftItemPack(const std::vector<BoosterCommodity>& boosters) {
    for (const BoosterCommodity& booster : boosters) datas.push_back({booster.type, booster.value});
}

GiftManager::GiftItemPack::GiftItemPack(const std::vector<RewardEventData>& rewardeds) {
    // Each row is turned into a temporary pack, and its items are appended in row order.
    for (const RewardEventData& row : rewardeds)
        std::ranges::copy(GiftItemPack(row.rewards).datas, std::back_inserter(datas));
}

void GiftManager::TakeGiftItemData(const GiftItemData& item) {
    const bool needsCue = item.booster == BoosterType::CUE_CARD || item.booster == BoosterType::CUE;
    // Checked before anything is granted, because both cue branches below read the cue's id.
    if (needsCue && !item.cueData) return Log::Error(NameOf(item.booster) + " reward without a cue");

    GiftManager& tally = World::Local<GiftManager>();
    if (item.booster == BoosterType::CUE) {
        CueManager::Instance().WinCue(item.cueData->id);
    } else if (item.booster == BoosterType::CUE_CARD) {
        CueManager::Instance().AddCard(item.cueData->id, item.amount);
        tally.cardGet_ += item.amount;
    } else {
        UserProfile::Instance().AddBooster(LogSource::Gift, item.booster, item.amount);
        if (item.booster == BoosterType::COIN) tally.coinGet_ += item.amount;
    }
}

void GiftManager::CommitGiftMissionAchievement() {
    // Read and reset in one step, so a second commit without new grants reports nothing.
    const GiftManager tally = std::exchange(World::Local<GiftManager>(), {});
    // The grant has counted these coins already; box coins count twice toward missions.
    if (tally.coinGet_ > 0) ReportProgress(MissionID::EARN_COIN, tally.coinGet_);
    if (tally.cardGet_ > 0) ReportProgress(MissionID::COLLECT_CUE_CARD, tally.cardGet_);
    MissionDatas::Instance().CheckShowNotify();
}
