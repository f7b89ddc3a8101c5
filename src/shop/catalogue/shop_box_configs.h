#pragma once

#include "shop/catalogue/shop_configs.h"

struct ShopBoxConfig : ShopConfig {
    BoosterType box = BoosterType::NONE;
    float more = 0;
    bool isBest = false;
    bool isMost = false;
    /// For each box bought.
    qint64 vipPoint = 0;
    qint64 cashX1 = 0;
    qint64 cashX3 = 0;
    RECORD(id, box, more, isBest, isMost, vipPoint, cashX1, cashX3)
};

/// The boxes that are sold for cash, in shop order.
struct ShopBoxConfigs {
    std::vector<ShopBoxConfig> boxConfigs;
    RECORD(boxConfigs)

    static const ShopBoxConfigs& Instance();
};
