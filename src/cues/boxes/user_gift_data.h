#pragma once

#include "platform/storage/record.h"

/// Keeps random payouts fair: what past boxes paid too little or too much moves the band that the next one draws from.
struct GiftAmountData {
    /// The sum of base amount minus amount paid, over all draws.
    qint64 LastCredit = 0;
    /// The band above and below the base amount at no credit, as shares of the base.
    float FirstOffsetPlus = 0.3f;
    float FirstOffsetMinus = 0.3f;
    RECORD(LastCredit, FirstOffsetPlus, FirstOffsetMinus)
};

/// The player's saved credits for the coins and the cards of boxes.
struct UserGiftData {
    GiftAmountData GoldData;
    GiftAmountData CardData;
    RECORD(GoldData, CardData)

    static UserGiftData& Instance();
};
