#pragma once

#include "progression/wheel/user_wheel_lucky.h"
#include "shell/widgets/text_currency.h"

/// One position on either wheel.
class WheelItem : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// The kind of slot that this position of the prize wheel stands for, as drawn; -1 on the multiplier wheel.
    Q_PROPERTY(int type READ TypeNumber WRITE SetTypeNumber)
public:
    WIRED(TextCurrency, booster)
    /// Darkens a position that has not won.
    WIRED(Node, tranBlack)

    const WheelItemData& Slot() const { return slot_; }
    WheelType Type() const { return type_; }
    void ParseData(const WheelItemData& slot);
    /// Changes to `slot` with a bounce.
    void UpgradeData(const WheelItemData& slot);
    void AnimReward();

private:
    void ShowPrize(const BoosterCommodity& prize);
    int TypeNumber() const { return int(type_); }
    void SetTypeNumber(int type) { type_ = WheelType(type); }

    WheelItemData slot_;
    WheelType type_ = WheelType::NONE;
};

/// A wheel of eight positions, which run anticlockwise from the pointer at its top.
class WheelCircle : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr float kTurnSeconds = 6;

    void ParseWheelData(const UserWheelLucky::Slots& shown);
    /// Changes the positions one by one, from the last.
    Routine UpgradeData(UserWheelLucky::Slots shown);

    /// Makes so many whole `turns`, anticlockwise when positive, and stops on the first position that is `wanted`.
    void OnSpin(const std::function<bool(const WheelItemData&)>& wanted, int turns);
    void DarkenLosers();
    /// The position under the pointer.
    WheelItem& Winner() const;

protected:
    void Awake() override { wheelItems_ = FindAll<WheelItem>(this); }

private:
    /// A position of its own kind shows the first slot of that kind; any other the slot at its place.
    static const WheelItemData* SlotFor(const WheelItem& item, size_t index, const UserWheelLucky::Slots& shown);

    std::vector<WheelItem*> wheelItems_;
};
