/*
 * Chooses the event prize band for the player's level and prepares its gifts. The upgrade getter
 * copies the chosen band and scales the copy, so the shared configuration keeps its numbers and
 * repeated calls do not add up. The final getter turns the BASE band into reward tiers.
 */
#include "progression/event_mode/event_mode_prize_configs.h"

#include "player_data/level/user_level_data.h"
#include "shell/core/loader_utility.h"

namespace {

/// The share that each level above the band's first adds to a coin gift.
constexpr float kUprateByLevel = 0.1f;
/// Scaled coin gifts are rounded down to a multiple of this.
constexpr qint64 kCoinGiftUnit = 500;

}  // namespace

void EventModePrizeContentConfig::UpgradePrize(int level, int minLevel) {
    if (maxUprate == 1) return;
    // Level 15 in a band starting at 10 gives a share of 0.5: 1200 coins become 1800 and are cut
    // to 1500. The share never exceeds maxUprate or drops below 0.
    const float uprate = std::max(0.0f, std::min(kUprateByLevel * float(level - minLevel), maxUprate));
    for (BoosterCommodity& gift : gifts) {
        if (gift.type == BoosterType::COIN) {
            gift.value += qint64(uprate * float(gift.value));
            gift.value -= gift.value % kCoinGiftUnit;
        } else if (isUpBoxNum && gift.type != BoosterType::CUE_CARD && gift.type != BoosterType::CUE) {
            gift.value += numBoxAdd;
        }
    }
}

void EventModePrizeConfig::UpgradePrize(int level) {
    for (EventModePrizeContentConfig& tier : content) tier.UpgradePrize(level, minLevel);
}

const EventModePrizeConfigs& EventModePrizeConfigs::Instance() {
    return LoaderUtility::GetConfig<EventModePrizeConfigs>("Games/Configs/EventsConfigs");
}

const EventModePrizeConfig* EventModePrizeConfigs::GetEventPrizeContentByType(EventsModeType type) const {
    const int level = UserLevelData::Instance().currentLevel;
    const EventModePrizeConfig* reached = nullptr;
    for (const EventModePrizeConfig& band : configs) {
        // The first band of the type is taken whatever its level, so a low-level player still gets
        // one. Later reached bands replace it, so they must be listed by rising minLevel for the
        // highest to win.
        if (band.modeType == type && (!reached || band.minLevel <= level)) reached = &band;
    }
    return reached;
}

EventModePrizeConfig EventModePrizeConfigs::GetEventPrizeContentUpgradeByType(EventsModeType type) const {
    const EventModePrizeConfig* band = GetEventPrizeContentByType(type);
    if (!band) return {};
    EventModePrizeConfig scaled = *band;
    if (scaled.isUpgradable) scaled.UpgradePrize(UserLevelData::Instance().currentLevel);
    return scaled;
}

std::vector<RewardEventData> EventModePrizeConfigs::GetFinalEventModeRewardData() const {
    const EventModePrizeConfig bar = GetEventPrizeContentUpgradeByType(EventsModeType::BASE);
    std::vector<RewardEventData> tiers;
    for (const EventModePrizeContentConfig& tier : bar.content) tiers.push_back({tier.gifts, int(tier.pointsNeed)});
    return tiers;
}
