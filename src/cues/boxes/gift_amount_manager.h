#pragma once

#include "cues/boxes/user_gift_data.h"

/// Draws how many cards a box pays, from a band around the base amount that leans the way the credit asks.
class GiftAmountManager {
public:
    explicit GiftAmountManager(GiftAmountData amountData) : amountData_(amountData) {}
    virtual ~GiftAmountManager() = default;

    /// The amount to pay; 0 for a base that is not positive.
    qint64 CalculateAmount(qint64 baseAmount, int numSlot);
    /// What the draws so far add to the saved credit.
    qint64 CreditGained() const { return creditGained_; }

protected:
    virtual qint64 Draw(float low, float high, int numSlot) const;

private:
    GiftAmountData amountData_;
    qint64 creditGained_ = 0;
};

/// The same for coins, which come in multiples of the smallest pile and in enough to fill the slots.
class CoinAmountManager : public GiftAmountManager {
public:
    using GiftAmountManager::GiftAmountManager;

protected:
    qint64 Draw(float low, float high, int numSlot) const override;
};
