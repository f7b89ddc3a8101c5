#pragma once

#include "platform/engine/callback.h"
#include "progression/wheel/wheel_configs.h"

/// One slot of either wheel, with its present worth and weight.
struct WheelItemData {
    WheelItemData() = default;
    explicit WheelItemData(const WheelConfig& config, float dailyAddOn = 1);

    int index = 0;
    /// The kind of prize, and its worth in coins whatever the kind.
    BoosterCommodity booster;
    float rate = 0;
    float multiple = 0;
    WheelType type = WheelType::NONE;
    int amountPack = 0;
    float addOn = 0;
    RECORD(index, booster, rate, multiple, type, amountPack, addOn)

    /// What the slot pays before the multiplier.
    BoosterCommodity Prize() const;
};

/// The saved state of the lucky wheel, and its draws. A day has one free spin, one for a video, then bought ones.
class UserWheelLucky {
public:
    using SpinType = WheelSpinType;
    using Slots = std::vector<WheelItemData>;

    /// Spins since the last big prize; -1 before the first spin.
    int offsetToLuckySlot = -1;
    qint64 timespin = 0;
    SpinType curSpinType = SpinType::FREE;
    qint64 currentBasePrize = 500;
    int currentDay = 0;
    /// Spins completed today.
    int currentSpinTime = 0;
    bool isCanSpinFree = false;
    int stepUpgradeBox = 0;
    qint64 totalMoney = 0;
    bool needChangeUpLevel = false;
    Slots configs;
    /// A prize drawn and not yet paid, because the wheel was still turning; of type NONE when there is none.
    BoosterCommodity prizeDue;
    RECORD(offsetToLuckySlot, timespin, curSpinType, currentBasePrize, currentDay, currentSpinTime, isCanSpinFree,
           stepUpgradeBox, totalMoney, needChangeUpLevel, configs, prizeDue)

    /// Runs when the type of the next spin changes.
    Callback<> callbackSetNotiTab;

    static UserWheelLucky& Instance();

    /// The prize slots of the free spin, brought up to date.
    const Slots& GetConfig();
    /// The prize slots of the next spin.
    Slots GetSpinConfig();
    /// The multiplier slots of a spin type: each once, and as they stand around the wheel.
    Slots GetMiniSpinConfig(SpinType type) const;
    Slots DisplayWheelList(SpinType type) const;

    /// Draws the next spin's prize slot. The first spin ever gives the box.
    WheelItemData GetReward();
    /// Draws its multiplier.
    int GetMultipleReward() const;
    void OnCompleteSpin();
    /// Keeps a drawn prize in the save until it is paid, so that a spin cut short by a crash still pays.
    void HoldPrize(const BoosterCommodity& prize);
    /// Pays the prize held, if any, and counts its spin.
    void PayPrizeDue();
    /// Moves on to the next spin type without counting a spin.
    void UpNextSpin();

    /// Whether the free spin waits.
    bool isCanSpin() const { return currentSpinTime == 0; }
    /// 0 while it waits, else the seconds to local midnight.
    double SecondsToFreeSpin() const;
    void NewDay();
    /// The same while the game runs: it also tells the tab.
    void Reload();

    /// Scale the prizes to a level, and to the player's.
    void UpdateDataLevelUp(int level);
    void ValidateRewardWhenUpdate();

private:
    Slots GetAdsConfig();
    Slots GetIAPConfig();
    qint64 WorthOf(const WheelItemData& slot) const;
    void UpdateWheelValue();
    void UpdateWheelRate();
    bool IsBoxDue();
};
