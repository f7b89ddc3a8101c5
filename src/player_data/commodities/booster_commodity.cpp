/*
 * Names booster types and does the arithmetic on their amounts. `NameOf` is the base for the box
 * test, which in turn decides the category that `CurrencyType` returns.
 */
#include "player_data/commodities/booster_commodity.h"

#include <QtNumeric>

bool IsBox(BoosterType type) {
    // Goes by the name's prefix, so a new box type counts as one only if `NameOf` gives it a name
    // starting with `BOX_`.
    return NameOf(type).startsWith("BOX_");
}

QString NameOf(BoosterType type) {
    switch (type) {
        case BoosterType::NONE: return "NONE";
        case BoosterType::COIN: return "COIN";
        case BoosterType::CASH: return "CASH";
        case BoosterType::BOX_NOMAL: return "BOX_NOMAL";
        case BoosterType::BOX_RARE: return "BOX_RARE";
        case BoosterType::BOX_LEGENDARY: return "BOX_LEGENDARY";
        case BoosterType::BOX_WATCH_1: return "BOX_WATCH_1";
        case BoosterType::BOX_WATCH_2: return "BOX_WATCH_2";
        case BoosterType::BOX_OTHER_1: return "BOX_OTHER_1";
        case BoosterType::BOX_OTHER_2: return "BOX_OTHER_2";
        case BoosterType::BOX_OTHER_3: return "BOX_OTHER_3";
        case BoosterType::CUE_CARD: return "CUE_CARD";
        case BoosterType::CUE: return "CUE";
        case BoosterType::VIDEO: return "VIDEO";
        case BoosterType::VIP_POINTS: return "VIP_POINTS";
    }
    // Reached by values outside the enum; 99 gives "99", which is not a box.
    return QString::number(int(type));
}

void BoosterCommodity::Add(qint64 amount) {
    using Limits = std::numeric_limits<qint64>;
    // Stops at the limit instead of wrapping round. Only a positive amount can overflow upwards,
    // so its sign tells which limit applies.
    if (qAddOverflow(value, amount, &value)) value = amount > 0 ? Limits::max() : Limits::min();
}

bool BoosterCommodity::Use(qint64 amount) {
    // A refusal leaves the balance alone: using 80 of 50 returns false and keeps 50. A negative
    // amount is refused because subtracting it would add.
    if (amount < 0 || value < amount) return false;
    value -= amount;
    return true;
}

QString BoosterCommodity::CurrencyType(BoosterType type) {
    switch (type) {
        case BoosterType::COIN: return "Coin";
        case BoosterType::CASH: return "Cash";
        case BoosterType::CUE: return "Cue";
        default: return IsBox(type) ? "Box" : "unknown";
    }
}
