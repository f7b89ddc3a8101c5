#pragma once

#include "platform/engine/resources.h"
#include "player_data/commodities/booster_commodity.h"

/// Anything the shop lists. The tabs key their cards by `id`.
struct ShopConfig {
    int id = 0;
};

/// A product sold for real money.
struct ShopIAPBaseConfig : ShopConfig {
    /// The store's id of the product.
    QString key_iap;
    /// US dollars.
    float money = 0;
    RECORD(id, key_iap, money)
};

/// A product sold for cash.
struct ShopCashBaseConfig : ShopConfig {
    qint64 cash = 0;
};

/// What a cash pack and a coin pack both have: the goods and the look of their card.
struct ShopPack {
    /// A key of the Feature texts.
    QString name;
    BoosterCommodity booster;
    /// The bonus percentage on the card.
    float more = 0;
    bool isBest = false;
    bool isMost = false;
    Sprite icon;
    BoosterCommodity VP;
};

struct ShopCashConfig : ShopIAPBaseConfig, ShopPack {
    RECORD(id, key_iap, money, name, booster, more, isBest, isMost, icon, VP)
};

struct ShopCoinConfig : ShopCashBaseConfig, ShopPack {
    RECORD(id, cash, name, booster, more, isBest, isMost, icon, VP)
};

/// The cash and coin packs, priced by the player's level and daily income at the moment they are asked for.
struct ShopConfigs {
    /// The positions of the two packs that carry a level bonus, the smaller one first.
    std::vector<int> bonusIndexMap;
    std::vector<ShopCoinConfig> coinConfigs;
    std::vector<ShopCashConfig> cashConfigs;
    RECORD(bonusIndexMap, coinConfigs, cashConfigs)

    static const ShopConfigs& Instance();

    std::vector<ShopCashConfig> GetCashConfigs() const;
    std::vector<ShopCoinConfig> GetCoinConfigs() const;
    /// Everything sold for real money: the cash packs, the package offers and the wheel's paid spin.
    std::vector<ShopIAPBaseConfig> GetAllShopIAPs() const;

    /// The percentage that is added to the coins of the pack at `index`.
    int GetBonusPackByLevel(int level, int index) const;
    /// The percentage on that pack's label.
    int GetBonusPackByLevelForShowing(int level, int index) const;
    static qint64 GetCoinWatchVideo();
};
