/*
 * Answers what a type of box holds and what it is worth from one shared config table. The price
 * lookup builds on the box lookup and turns its null, for a type without an entry, into 0.
 */
#include "cues/boxes/gift_box_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

qint64 GiftConfig::TotalPrice() const {
    qint64 total = 0;
    for (const GiftContent& kind : giftList) total += kind.value;
    return total;
}

const GiftContent* GiftConfig::Find(BoosterType type) const {
    // The lambda reaches one level down, to the type inside the kind's booster.
    return GameUtils::FindBy(
        giftList, [](const GiftContent& kind) { return kind.booster.type; }, type);
}

const GiftBoxConfigs& GiftBoxConfigs::Instance() {
    return LoaderUtility::GetConfig<GiftBoxConfigs>("Games/Pools/Configs/GiftBoxConfigs");
}

const GiftBoxConfig* GiftBoxConfigs::GetBoxConfig(BoosterType boxType) const {
    return GameUtils::FindBy(data.boxConfigs, &GiftBoxConfig::typeBox, boxType);
}

qint64 GiftBoxConfigs::GetBoxPriceByType(BoosterType boxType) const {
    const GiftBoxConfig* box = GetBoxConfig(boxType);
    return box ? box->boxPrice : 0;
}
