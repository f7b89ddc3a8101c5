#pragma once

#include "cues/collection/cue_tier.h"
#include "platform/storage/record.h"

struct ShopCardConfig {
    CueTier cueTier = CueTier::None;
    /// What each card costs more than the one before it.
    std::vector<qint64> coinCards;
    RECORD(cueTier, coinCards)
};

/// The prices of the card shop, by the tier of the cue.
struct ShopCardConfigs {
    std::vector<ShopCardConfig> cardConfigs;
    RECORD(cardConfigs)

    static const ShopCardConfigs& Instance();

    /// One entry of a tier's `coinCards`; nothing when the table lacks it.
    std::optional<qint64> GetCardCoinByTier(CueTier tier, int indexCard) const;
};
