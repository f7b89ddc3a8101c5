#pragma once

#include <array>

#include "player_data/commodities/booster_commodity.h"
#include "shop/catalogue/shop_configs.h"

/// The kind of a slot. The wheel stops by kind, so slots of one kind must be alike.
enum class WheelType {
    NONE = -1,
    BAD_SLOT = 0,
    NORMAL_SLOT = 1,
    LUCKY_SLOT = 2,
    JACKPOT_SLOT = 3,
    GOOD_SLOT = 4,
    BOX_SLOT = 5,
    MULTILIER = 6,
};

/// What pays for a spin. `UserWheelLucky::SpinType` is its other name.
enum class WheelSpinType { OUTPIN = -1, FREE = 0, ADS = 1, IAP = 2 };

/// One slot of the prize wheel.
struct WheelConfig {
    BoosterCommodity booster;
    /// The slot's worth, in base prizes.
    float multiple = 0;
    WheelType type = WheelType::NONE;
    /// The number of boxes of a box slot, and a factor of every slot's weight.
    int amountPack = 0;
    RECORD(booster, multiple, type, amountPack)
};

/// One slot of the multiplier wheel: `amountPack` is the multiplier, and the larger `multiple` is, the rarer.
struct MultiWheelConfig : WheelConfig {
    float addOn = 0;
    RECORD(booster, multiple, type, amountPack, addOn)
};

struct MultiWheelConfigs {
    WheelSpinType type = WheelSpinType::FREE;
    std::vector<MultiWheelConfig> config;
    RECORD(type, config)
};

/// The table of the lucky wheel.
struct WheelConfigs {
    static constexpr int kSlots = 8;
    /// How many times the free spin's prizes the other spins offer.
    static constexpr int MultiForAds = 2;
    static constexpr int MultiForIAP = 5;
    /// The multipliers around the small wheel, by spin type.
    static constexpr std::array<std::array<int, kSlots>, 3> MiniWheelOrder{{
        {2, 1, 1, 2, 1, 1, 2, 1},
        {1, 2, 3, 5, 1, 2, 3, 1},
        {2, 3, 2, 5, 2, 3, 2, 3},
    }};

    /// In the order shown.
    std::vector<WheelConfig> configs;
    /// By spin type.
    std::vector<MultiWheelConfigs> miniConfigs;
    std::optional<ShopIAPBaseConfig> IAPConfig;
    qint64 basePrize = 0;
    /// A box comes within this many spins of the last big prize.
    int REACH_TO_GET_LUCKY_SLOT = 10;
    RECORD(configs, miniConfigs, IAPConfig, basePrize, REACH_TO_GET_LUCKY_SLOT)

    static const WheelConfigs& Instance();
};
