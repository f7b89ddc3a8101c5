/*
 * Builds one calendar day's reward and later pays it. InitDailyV2 turns a coin base into an amount
 * of coins, cash or boxes, or draws a cue id; OnReward marks the day paid, hands the reward out
 * and saves. Coins, cash and boxes go through AmountPaid, which the dialog also calls, so the
 * shown and the paid amount come from one formula. A cue takes its own path, where the id drawn at
 * creation can be replaced at the claim.
 */
#include "progression/daily_reward/daily_reward_data.h"

#include <cmath>

#include "cues/boxes/gift_box_configs.h"
#include "cues/collection/cue_manager.h"
#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "progression/common/coin_prize.h"
#include "progression/common/saved_progress.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_define.h"
#include "shop/vip/user_vip_data.h"

namespace {

constexpr float kGrowthPerDay = 1.3f;
constexpr qint64 kFallbackFirstDayCoins = 500;
constexpr qint64 kMostBoxesInDay = 3;
constexpr int kCueRedraws = 3;

qint64 BoxesWorth(BoosterType type, qint64 coins) {
    const qint64 price = GiftBoxConfigs::Instance().GetBoxPriceByType(type);
    // With a price of 200, 500 coins buy 2 boxes and 1000 coins are cut from 5 to 3. Too few
    // coins, or a price of 0, still give 1.
    return std::clamp<qint64>(price > 0 ? coins / price : 0, 1, kMostBoxesInDay);
}

/// What a player who has every cue of a tier gets instead.
std::optional<BoosterType> BoxInPlaceOfCue(CueTier tier) {
    switch (tier) {
        case CueTier::Standard: return BoosterType::BOX_NOMAL;
        case CueTier::Rare: return BoosterType::BOX_RARE;
        case CueTier::Legendary: return BoosterType::BOX_LEGENDARY;
        default: return std::nullopt;
    }
}

}  // namespace

void DailyRewardData::InitDailyV2(BoosterType type, int dayIndex, qint64 lastWeekCoin, const QStringList& idCues) {
    day = dayIndex;
    rewarded = false;
    canX2 = type == BoosterType::COIN;

    const qint64 firstDay = lastWeekCoin == 0 ? kFallbackFirstDayCoins : lastWeekCoin / 2;
    // A base of 1000 gives 500 on weekday 0. Day 8 is weekday 1, so it is worth about 650 before
    // rounding.
    const auto worth = qint64(float(firstDay) * std::pow(kGrowthPerDay, float(day % kDaysInWeek)));
    switch (type) {
        case BoosterType::COIN: reward = {type, RoundUpCoinPrize(worth)}; break;
        case BoosterType::CASH: reward = {type, std::max<qint64>(1, worth / GameDefine::COIN_TO_CASH_RATIO)}; break;
        case BoosterType::BOX_NOMAL:
        case BoosterType::BOX_RARE:
        case BoosterType::BOX_LEGENDARY: reward = {type, BoxesWorth(type, worth)}; break;
        case BoosterType::CUE:
            reward = {type, 1};
            SetCueRewarDailiID(idCues);
            break;
        default: Log::Error("BOOSTER REWARD KHÔNG XÁC ĐỊNH: " + NameOf(type));
    }
}

void DailyRewardData::SetCueRewarDailiID(const QStringList& idCues) {
    const auto draw = [](CueKind kinds) {
        return CueManager::Instance().GetRandomCardId(CueTier::Standard, kinds, false);
    };
    idCue = draw(CueKind::NotUnlocked);
    if (idCue.isEmpty()) {
        idCue = draw(CueKind::All);
        return;
    }
    // A repeat is drawn again among all the standard cues: a cue the player holds by the day of its claim is paid as
    // another one anyway.
    for (int redraw = 0; redraw < kCueRedraws && idCues.contains(idCue); ++redraw) idCue = draw(CueKind::All);
}

void DailyRewardData::OnReward(bool x2) {
    // The flag is set before anything is paid, so a second call returns here without paying again.
    if (std::exchange(rewarded, true)) return;
    if (reward.type == BoosterType::CUE)
        PayCue();
    else
        UserProfile::Instance().AddBooster(LogSource::Daily, {reward.type, AmountPaid(x2)});
    SaveProgress();
}

void DailyRewardData::PayCue() {
    const ShopCueConfig* config = ShopCueConfigs::Instance().GetConfig(idCue);
    if (!config) return;
    CueManager& cues = CueManager::Instance();
    const CueData* held = cues.GetDataById(idCue);
    // A cue already held is swapped for one of the same tier that is not unlocked. An empty draw
    // leads to the box below.
    const QString prize = held && held->level > 0 ? cues.GetRandomCardId(config->tier, CueKind::NotUnlocked) : idCue;
    if (!prize.isEmpty()) {
        idCue = prize;  // so that the screens present the cue that was given
        cues.WinCue(prize);
    } else if (const auto box = BoxInPlaceOfCue(config->tier)) {
        UserProfile::Instance().AddBooster(LogSource::Daily, {*box, 1});
    }
}

qint64 DailyRewardData::AmountPaid(bool x2) const {
    // With a VIP factor of 1.2, 3 boxes come to 3.6 and are paid as 4; doubled, 7.2 is paid as 8.
    const float amount = UserVIPData::Instance().Multiple_DailyReward() * float(reward.value) * (x2 ? 2.0f : 1.0f);
    return reward.type == BoosterType::COIN ? GameUtils::RoundUpValue(qint64(amount), 2) : qint64(std::ceil(amount));
}
