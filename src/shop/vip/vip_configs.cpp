/*
 * Looks up VIP tiers and still gives an answer where the table has none: the diamond row for a
 * missing tier, a default `Sprite` for a missing picture.
 */
#include "shop/vip/vip_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

Sprite SpriteAt(const std::vector<Sprite>& sprites, int index) {
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Sprite();
}

}  // namespace

QString NameOf(VIPTier tier) {
    // The order must match the enum's; a value outside it gives an empty name.
    return QStringList{"DIAMOND", "ORANGE", "GREEN", "YELLOW", "BLUE", "RED", "PINK", "FAINT"}.value(int(tier));
}

const VIPConfigs& VIPConfigs::Instance() {
    return LoaderUtility::GetConfig<VIPConfigs>("Games/Configs/VIPConfig");
}

VIPTier VIPConfigs::GetNextTier(VIPTier tier) {
    if (tier < VIPTier::DIAMOND) {
        Log::Error("INVALID TIER");
        return VIPTier::DIAMOND;
    }
    return tier < VIPTier::FAINT ? VIPTier(int(tier) + 1) : VIPTier::FAINT;
}

const VIPConfig& VIPConfigs::GetConfigByTier(VIPTier tier) const {
    const VIPConfig* row = GameUtils::FindBy(configs.data, &VIPConfig::tier, tier);
    return row ? *row : configs.diamondData;
}

Sprite VIPConfigs::LoadImageByTier(VIPTier tier) const {
    return SpriteAt(sprTier, int(tier));
}

Sprite VIPConfigs::LoadBackgroundImageByTier(VIPTier tier) const {
    // ORANGE is 1 and takes picture 0; DIAMOND gives -1, for which `SpriteAt` returns a default
    // `Sprite`.
    return SpriteAt(sprBackgroundTier, int(tier) - int(VIPTier::ORANGE));
}
