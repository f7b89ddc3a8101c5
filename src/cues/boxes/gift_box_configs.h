#pragma once

#include "cues/collection/cue_tier.h"
#include "player_data/commodities/booster_commodity.h"

/// A tier's relative weight in a draw.
struct CueRatePair {
    CueTier tierID = CueTier::None;
    float rate = 0;
    RECORD(tierID, rate)
};

/// One kind of prize in a box: COIN, CUE_CARD or CUE.
struct GiftContent {
    /// Only its type counts.
    BoosterCommodity booster;
    /// The prize's worth in coins. The cheaper a kind, the likelier it is drawn.
    qint64 value = 0;
    /// The coins or cards that it pays on average.
    qint64 amount = 0;
    RECORD(booster, value, amount)
};

struct GiftConfig {
    std::vector<GiftContent> giftList;
    RECORD(giftList)

    qint64 TotalPrice() const;
    /// The first kind of that type; null when there is none.
    const GiftContent* Find(BoosterType type) const;
};

/// What one type of box can hold.
struct GiftBoxConfig {
    BoosterType typeBox = BoosterType::NONE;
    GiftConfig giftConfig;
    /// The tiers of the card piles.
    std::vector<CueRatePair> cueCardDic;
    /// The tiers of a whole cue, in the order of `GiftContentData::rateCue`.
    std::vector<CueRatePair> CueDic;
    /// The box's worth in coins.
    qint64 boxPrice = 0;
    /// How many items it aims to show.
    int numSlot = 0;
    RECORD(typeBox, giftConfig, cueCardDic, CueDic, boxPrice, numSlot)
};

struct GiftContentData {
    std::vector<GiftBoxConfig> boxConfigs;
    /// A card's worth in coins.
    qint64 base_card_value = 300;
    /// Divides the rate at the same position of every `CueDic`.
    std::vector<CueRatePair> rateCue;
    /// The share of a tier's locked cues that sit out each card draw, which favours the cues the player owns.
    float oldCardTakeRate = 0.7f;
    std::optional<GiftBoxConfig> startBoxConfig;
    RECORD(boxConfigs, base_card_value, rateCue, oldCardTakeRate, startBoxConfig)
};

/// The table of what boxes hold.
struct GiftBoxConfigs {
    GiftContentData data;
    RECORD(data)

    static const GiftBoxConfigs& Instance();

    /// Null for a type without an entry.
    const GiftBoxConfig* GetBoxConfig(BoosterType boxType) const;
    /// 0 for a type without an entry.
    qint64 GetBoxPriceByType(BoosterType boxType) const;
    qint64 GetBaseCardValue() const { return data.base_card_value; }
};
