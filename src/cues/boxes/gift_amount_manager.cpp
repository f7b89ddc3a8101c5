/*
 * Draws an amount around a base and records the difference as credit, so that underpaying now
 * raises later draws and overpaying lowers them.
 */
#include "cues/boxes/gift_amount_manager.h"

#include <cmath>

#include "cues/boxes/gift_splitters.h"
#include "shell/utilities/game_utils.h"

qint64 GiftAmountManager::CalculateAmount(qint64 baseAmount, int numSlot) {
    if (baseAmount <= 0) return 0;
    const float base = float(baseAmount);
    // With a base of 100, a credit of 20 and both offsets 0.3, lean is 0.2 and the band runs from
    // 90 to 150.
    const float lean = float(amountData_.LastCredit + creditGained_) / base;
    const float offsetPlus = std::clamp(amountData_.FirstOffsetPlus + lean, 0.0f, 1.0f);
    const float offsetMinus = std::clamp(amountData_.FirstOffsetMinus - lean, 0.0f, 1.0f);
    const qint64 pick = Draw((1 - offsetMinus) * base, (1 + offsetPlus) * base, numSlot);
    creditGained_ += baseAmount - pick;
    return pick;
}

qint64 GiftAmountManager::Draw(float low, float high, int) const {
    return qint64(Brelin::Random::Next(std::min(low, high), std::max(low, high)));
}

qint64 CoinAmountManager::Draw(float low, float high, int numSlot) const {
    constexpr qint64 unit = CoinGiftItem::GoldPackPivot.front();
    // The floor of one unit per slot may exceed `high`; the base Draw then swaps the two.
    const qint64 pick = GiftAmountManager::Draw(std::trunc(std::max(low, float(unit * numSlot))), high, numSlot);
    return pick - pick % unit;
}
