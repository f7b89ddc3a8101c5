#pragma once

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "player_data/commodities/booster_commodity.h"

/// An amount of coins or cash that can count up. Flying rewards aim at its icon.
class TextCurrency : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtValue)
    WIRED_OPTIONAL(Picture, imgIcon)

    qint64 Value() const { return value_; }
    virtual void ParseData(const BoosterCommodity& booster) { ParseData(booster.value); }
    virtual void ParseData(qint64 value);
    /// Shows `value` without keeping it; 0 shows the kept one.
    void UpdateText(qint64 value);
    void AddValue(qint64 value) { ParseData(value_ + value); }
    void SubValue(qint64 value) { ParseData(value_ - value); }
    /// Counts from 0 to `money` in one second.
    void AddValueAnimtion(qint64 money) { AddValueAnimtion(0, money, 1); }
    void AddValueAnimtion(qint64 current, qint64 max, float seconds);

private:
    qint64 value_ = 0;
};
