#pragma once

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

enum class StickerType { None, Buy };

struct StickerConfig {
    StickerType type = StickerType::None;
    int id = 0;
    /// Empty for the plain cloth.
    Sprite spr;
    qint64 coin = 0;
    RECORD(type, id, spr, coin)
};

/// The catalogue of emblems for the cloth. A query that finds nothing answers null.
struct StickerConfigs {
    std::vector<StickerConfig> stickers;
    RECORD(stickers)

    static const StickerConfigs& Instance();

    const StickerConfig* GetStickerConfigById(int id) const;
    std::vector<const StickerConfig*> GetStickerConfigsByType(StickerType type) const;
    const StickerConfig* GetRandomSticker() const;
    /// The shop's list: what the player lacks, then what they own.
    std::vector<const StickerConfig*> GetStickerBuyAndOwn() const;
};
