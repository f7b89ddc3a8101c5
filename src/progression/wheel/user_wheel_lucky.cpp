/*
 * Prices, weights and draws the slots of the lucky wheel, and keeps its daily round of spins in
 * the save. The saved list holds the free spin's prizes; the video and bought spins work on richer
 * copies of it. GetReward() picks a slot and GetMultipleReward() a multiplier, both for the
 * current spin type. A prize passed to HoldPrize() is paid by PayPrizeDue(), which also counts the
 * spin and moves on to the next type, so both draws must come before it.
 */
#include "progression/wheel/user_wheel_lucky.h"

#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "progression/common/coin_prize.h"
#include "progression/common/saved_progress.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_define.h"

namespace {

constexpr double kDaySeconds = 86400;
/// The base prize is the table's, times this scale, times the level to this power.
constexpr float kPrizeScale = 1.6f;
constexpr float kPrizeGrowth = 0.53f;
/// A box slot's value below this is a number of boxes rather than a worth in coins.
constexpr qint64 kLeastBoxWorth = 1000;

/// The worth by which a box slot is weighted.
std::optional<qint64> WorthOfBox(BoosterType type) {
    switch (type) {
        case BoosterType::BOX_NOMAL: return 5000;
        case BoosterType::BOX_RARE: return 50000;
        case BoosterType::BOX_LEGENDARY: return 150000;
        default: return std::nullopt;
    }
}

template <class Slots>
auto* FindBoxSlot(Slots& wheel) {
    return GameUtils::FindBy(wheel, &WheelItemData::type, WheelType::BOX_SLOT);
}

/// `wheel` must not be empty.
const WheelItemData& DrawByRate(const UserWheelLucky::Slots& wheel) {
    // Walks the slots, taking each weight off a random share of the total. With weights 1, 3 and
    // 6, a share of 3.5 leaves 2.5 after the first slot and -0.5 after the second, which wins.
    float total = 0;
    for (const WheelItemData& slot : wheel) total += slot.rate;
    float left = Random::Main().Range(0.0f, total);
    for (const WheelItemData& slot : wheel) {
        left -= slot.rate;
        if (left <= 0) return slot;
    }
    // Reached when float rounding leaves a small remainder after the last slot.
    return wheel.back();
}

bool IsBigPrize(WheelType type) {
    return type == WheelType::BOX_SLOT || type == WheelType::JACKPOT_SLOT || type == WheelType::LUCKY_SLOT;
}

}  // namespace

WheelItemData::WheelItemData(const WheelConfig& config, float dailyAddOn)
    : booster(config.booster),
      multiple(config.multiple),
      type(config.type),
      amountPack(config.amountPack),
      addOn(dailyAddOn) {}

BoosterCommodity WheelItemData::Prize() const {
    // For boxes `booster.value` is a worth in coins used for the weights, so the number paid comes
    // from amountPack: a rare box worth 50000 with a pack of 1 pays one box.
    switch (booster.type) {
        case BoosterType::COIN:
        case BoosterType::CUE_CARD: return booster;
        case BoosterType::CASH: return {booster.type, booster.value / GameDefine::COIN_TO_CASH_RATIO};
        default: return {booster.type, amountPack};
    }
}

UserWheelLucky& UserWheelLucky::Instance() {
    return *UserDatas::Instance().wheelLucky;
}

const UserWheelLucky::Slots& UserWheelLucky::GetConfig() {
    // The list is part of the save, so the table is read only while it is still empty.
    if (configs.empty()) {
        for (const WheelConfig& config : WheelConfigs::Instance().configs) configs.emplace_back(config);
    }
    UpdateWheelValue();
    // The weights are refreshed up to the second spin of the day; later spins keep the last ones.
    if (currentSpinTime <= 1) UpdateWheelRate();
    SaveProgress();
    return configs;
}

qint64 UserWheelLucky::WorthOf(const WheelItemData& slot) const {
    return RoundUpCoinPrize(qint64(slot.multiple * float(currentBasePrize)));
}

void UserWheelLucky::UpdateWheelValue() {
    // A rare box entered with the value 1 becomes worth 50000. That is above the limit, so later
    // calls leave it alone.
    if (WheelItemData* box = FindBoxSlot(configs); box && box->booster.value < kLeastBoxWorth) {
        box->booster.value = WorthOfBox(box->booster.type).value_or(box->booster.value);
    }
    for (WheelItemData& slot : configs) {
        if (slot.type != WheelType::BOX_SLOT) slot.booster.value = WorthOf(slot);
    }
}

/// The more a slot is worth, the rarer it is.
void UserWheelLucky::UpdateWheelRate() {
    totalMoney = 0;
    for (const WheelItemData& slot : configs) totalMoney += slot.booster.value * slot.amountPack;
    for (WheelItemData& slot : configs) {
        // The division is between integers and comes first: slots worth 500 and 50000, one pack
        // each, total 50500 and weigh 101 and 1. A slot worth nothing gets weight 0, which also
        // avoids dividing by zero.
        slot.rate = slot.booster.value > 0 ? float(totalMoney / slot.booster.value * slot.amountPack) : 0;
    }
}

UserWheelLucky::Slots UserWheelLucky::GetSpinConfig() {
    switch (curSpinType) {
        case SpinType::FREE: return GetConfig();
        case SpinType::ADS: return GetAdsConfig();
        case SpinType::IAP: return GetIAPConfig();
        default: return {};
    }
}

UserWheelLucky::Slots UserWheelLucky::GetAdsConfig() {
    // A copy, so that the multiplied values never reach the saved list and do not compound from
    // call to call. The weights come along unchanged: the prizes grow, the odds stay.
    Slots wheel = GetConfig();
    for (WheelItemData& slot : wheel) {
        if (slot.type != WheelType::BOX_SLOT)
            slot.booster.value *= WheelConfigs::MultiForAds;
        else if (slot.booster.type == BoosterType::BOX_NOMAL)
            slot.booster.type = BoosterType::BOX_RARE;
    }
    return wheel;
}

UserWheelLucky::Slots UserWheelLucky::GetIAPConfig() {
    Slots wheel = GetConfig();
    for (WheelItemData& slot : wheel) {
        // The legendary box must be tested before WorthOfBox(), which knows it too: it gains a
        // second helping of one box, while the lesser boxes turn legendary.
        if (slot.type != WheelType::BOX_SLOT)
            slot.booster.value *= WheelConfigs::MultiForIAP;
        else if (slot.booster.type == BoosterType::BOX_LEGENDARY)
            ++slot.amountPack;
        else if (WorthOfBox(slot.booster.type))
            slot.booster.type = BoosterType::BOX_LEGENDARY;
    }
    return wheel;
}

UserWheelLucky::Slots UserWheelLucky::GetMiniSpinConfig(SpinType type) const {
    const std::vector<MultiWheelConfigs>& lists = WheelConfigs::Instance().miniConfigs;
    const int list = std::max(0, int(type));
    if (list >= std::ssize(lists)) return {};

    Slots wheel;
    float total = 0;
    for (const MultiWheelConfig& config : lists[list].config) {
        WheelItemData& slot = wheel.emplace_back(config, config.addOn);
        slot.multiple += slot.addOn * float(currentDay);
        total += slot.multiple;
    }
    // Weights run against the multiple: 1 and 3 total 4 and weigh 4 and 1.33. The multiplier
    // itself is amountPack.
    for (WheelItemData& slot : wheel) slot.rate = slot.multiple > 0 ? total / slot.multiple : 0;
    return wheel;
}

UserWheelLucky::Slots UserWheelLucky::DisplayWheelList(SpinType type) const {
    const Slots multipliers = GetMiniSpinConfig(type);
    if (multipliers.empty()) return {};
    Slots shown;
    for (const int multiplier : WheelConfigs::MiniWheelOrder[std::clamp(int(type), 0, int(SpinType::IAP))]) {
        // A multiplier without a slot is logged and left out, so the list can be shorter than the
        // order it follows.
        const WheelItemData* slot = GameUtils::FindBy(multipliers, &WheelItemData::amountPack, multiplier);
        if (slot)
            shown.push_back(*slot);
        else
            Log::Error("WE DONT HAVE THIS AMOUNT " + QString::number(multiplier));
    }
    return shown;
}

WheelItemData UserWheelLucky::GetReward() {
    Slots wheel = GetSpinConfig();
    if (wheel.empty()) return {};
    // A forced box still needs a box slot on the wheel; without one the weighted draw decides.
    const WheelItemData* drawn = IsBoxDue() ? FindBoxSlot(wheel) : nullptr;
    if (!drawn) {
        // Sorting moves the slots, so it must not run once `drawn` points into the wheel. The
        // order changes how soon the draw ends, not the odds.
        std::ranges::stable_sort(wheel, std::greater{}, &WheelItemData::rate);
        drawn = &DrawByRate(wheel);
    }
    offsetToLuckySlot = IsBigPrize(drawn->type) ? 0 : offsetToLuckySlot + 1;
    return *drawn;
}

/// From halfway through a dry spell, the chance of a forced box grows with every spin.
bool UserWheelLucky::IsBoxDue() {
    const int reach = WheelConfigs::Instance().REACH_TO_GET_LUCKY_SLOT;
    // Starting at full reach makes the first draw certain to pass. With a reach of 20, an offset
    // of 9 never forces a box, 10 does when the random number is at most 10, and 20 always does.
    if (offsetToLuckySlot == -1) offsetToLuckySlot = reach;
    return 2 * offsetToLuckySlot >= reach && Random::Main().Range(0, reach) <= offsetToLuckySlot;
}

int UserWheelLucky::GetMultipleReward() const {
    const Slots multipliers = GetMiniSpinConfig(curSpinType);
    return multipliers.empty() ? 1 : DrawByRate(multipliers).amountPack;
}

void UserWheelLucky::OnCompleteSpin() {
    ++currentSpinTime;
    UpNextSpin();
}

void UserWheelLucky::HoldPrize(const BoosterCommodity& prize) {
    prizeDue = prize;
    SaveProgressAtOnce();
}

void UserWheelLucky::PayPrizeDue() {
    // An empty prize returns here, so a repeated call neither pays nor counts the spin again.
    if (prizeDue.type == BoosterType::NONE) return;
    UserProfile::Instance().AddBooster(LogSource::Wheel, std::exchange(prizeDue, {}));
    OnCompleteSpin();
}

void UserWheelLucky::UpNextSpin() {
    // Bought spins follow one another until NewDay() returns to the free one.
    curSpinType = curSpinType == SpinType::FREE ? SpinType::ADS : SpinType::IAP;
    callbackSetNotiTab();
    SaveProgress();
}

double UserWheelLucky::SecondsToFreeSpin() const {
    // At 18:00 this gives 86400 - 64800 = 21600 seconds.
    return isCanSpin() ? 0 : kDaySeconds - Clock::Now().time().msecsSinceStartOfDay() / 1000.0;
}

void UserWheelLucky::NewDay() {
    // The dry spell and a prize still due carry over into the new day.
    curSpinType = SpinType::FREE;
    currentSpinTime = 0;
    SaveProgress();
}

void UserWheelLucky::Reload() {
    NewDay();
    callbackSetNotiTab();
}

void UserWheelLucky::UpdateDataLevelUp(int level) {
    // The slots must exist before they can be repriced below.
    if (configs.empty()) GetConfig();
    // At level 1 the power is 1, so the base is 1.6 times the table's; at level 10 it is about 5.4
    // times.
    currentBasePrize =
        qint64(float(WheelConfigs::Instance().basePrize) * kPrizeScale * std::pow(float(level), kPrizeGrowth));
    for (WheelItemData& slot : configs) slot.booster.value = WorthOf(slot);
}

void UserWheelLucky::ValidateRewardWhenUpdate() {
    UpdateDataLevelUp(UserLevelData::Instance().currentLevel);
}
