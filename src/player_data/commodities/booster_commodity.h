#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/storage/record.h"

// The namespace lets templates name a kind: `Booster.COIN`.
namespace Booster {
Q_NAMESPACE
QML_ELEMENT

/// The kinds of currency and item. Saves and tables hold these numbers.
enum class BoosterType {
    NONE = -1,
    COIN = 0,
    CASH = 1,
    BOX_NOMAL = 10,
    BOX_RARE = 11,
    BOX_LEGENDARY = 12,
    BOX_WATCH_1 = 20,
    BOX_WATCH_2 = 21,
    BOX_OTHER_1 = 30,
    BOX_OTHER_2 = 31,
    BOX_OTHER_3 = 32,
    CUE_CARD = 100,
    CUE = 200,
    VIDEO = 300,
    VIP_POINTS = 400,
};
Q_ENUM_NS(BoosterType)

}  // namespace Booster

using Booster::BoosterType;

bool IsBox(BoosterType type);
/// The name as it is written above, for logs.
QString NameOf(BoosterType type);

/// An amount of one kind: the unit of every balance, price and reward.
struct BoosterCommodity {
    BoosterType type = BoosterType::NONE;
    qint64 value = 0;
    RECORD(type, value)

    void Set(qint64 amount) { value = amount; }
    /// Stops at the ends of the 64-bit range.
    void Add(qint64 amount);
    /// False, with nothing changed, when `amount` is negative or more than there is.
    bool Use(qint64 amount);

    /// The name of a kind in the resource-flow logs.
    static QString CurrencyType(BoosterType type);

    bool operator==(const BoosterCommodity&) const = default;
};
