#pragma once

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

enum class VIPTier { DIAMOND, ORANGE, GREEN, YELLOW, BLUE, RED, PINK, FAINT };

/// The name as it is written above, which is also the name that the boards and cards show in every language.
QString NameOf(VIPTier tier);

/// One tier. Its bonuses are fractions: 0.1 is a tenth more.
struct VIPConfig {
    VIPTier tier = VIPTier::DIAMOND;
    qint64 VPNeed = 0;
    float percentBonus_BuyCoin = 0;
    float percentBonus_WinGame = 0;
    float percentBonus_DailyReward = 0;
    float percentBonus_AdsCoinBonus = 0;
    /// Shown on the board; it changes no prize.
    float percentBonus_LuckWheel = 0;
    RECORD(tier, VPNeed, percentBonus_BuyCoin, percentBonus_WinGame, percentBonus_DailyReward,
           percentBonus_AdsCoinBonus, percentBonus_LuckWheel)
};

struct VIPConfigData {
    /// The starting tier, which also stands for any tier that `data` lacks.
    VIPConfig diamondData;
    std::vector<VIPConfig> data;
    RECORD(diamondData, data)
};

/// The table of VIP tiers and their pictures.
struct VIPConfigs {
    using VIPTier = ::VIPTier;

    /// The points that each level of the player brings.
    static constexpr qint64 VPAddWhenTierUp = 50;

    VIPConfigData configs;
    std::vector<Sprite> sprTier;
    /// From ORANGE on: the starting tier has no row on the board.
    std::vector<Sprite> sprBackgroundTier;
    RECORD(configs, sprTier, sprBackgroundTier)

    static const VIPConfigs& Instance();

    /// The top tier is its own next.
    static VIPTier GetNextTier(VIPTier tier);
    const VIPConfig& GetConfigByTier(VIPTier tier) const;
    const std::vector<VIPConfig>& GetAllConfig() const { return configs.data; }
    Sprite LoadImageByTier(VIPTier tier) const;
    Sprite LoadBackgroundImageByTier(VIPTier tier) const;
};
