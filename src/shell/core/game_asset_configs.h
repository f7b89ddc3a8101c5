/*
 * Defines the rows of the shared picture tables and the object that holds the tables and answers
 * lookups in them. A row pairs a key or a threshold with sprites, texts or colours. The keyed rows
 * are found by equality, the threshold rows by the greatest threshold that the value exceeds,
 * which is why the order of those rows matters.
 */
#pragma once

#include "cues/collection/cue_tier.h"
#include "platform/engine/resources.h"
#include "player_data/commodities/booster_commodity.h"

struct BoosterConfig {
    BoosterType type = BoosterType::NONE;
    QString name;
    QString description;
    Sprite spr;
    RECORD(type, name, description, spr)

    /// The name in the player's language.
    QString DisplayName() const;
};

// `coin` must be exceeded, not just reached: a later row with 1000 applies from 1001 on. The first
// row also serves amounts at or below its own threshold.
struct CoinSpriteConfig {
    int coin = 0;
    Sprite spr;
    RECORD(coin, spr)
};

struct CardColorConfig {
    BoosterType type = BoosterType::NONE;
    QColor colorCard;
    QColor colorRandom;
    RECORD(type, colorCard, colorRandom)
};

struct NummberSpriteConfig {
    int num = 0;
    Sprite spr;
    RECORD(num, spr)
};

struct PackageBonusMoneySpriteConfig {
    float money = 0;
    Sprite sprBg;
    Sprite sprBtBuy;
    RECORD(money, sprBg, sprBtBuy)
};

struct PackageBonusSavingSpriteConfig {
    float saving = 0;
    Sprite sprSaving;
    QColor colorSaving;
    RECORD(saving, sprSaving, colorSaving)
};

// Put together by `GetPackageBonusSpriteConfig` from one row of each table. The halves are chosen
// independently, so a high `money` can stand beside a low `saving`.
struct PackageBonusSpriteConfig {
    PackageBonusMoneySpriteConfig moneySpriteConfig;
    PackageBonusSavingSpriteConfig savingSpriteConfig;
};

struct BoxUIPiece {
    BoosterType box = BoosterType::NONE;
    Sprite sprUpper;
    Sprite sprLower;
    Sprite sprPiece;
    RECORD(box, sprUpper, sprLower, sprPiece)
};

struct CueTierAsset {
    CueTier tier = CueTier::None;
    Sprite sprBgCue;
    Sprite sprBgName;
    RECORD(tier, sprBgCue, sprBgName)
};

/// The pictures that many screens share. Rows with a threshold stand in rising order.
struct GameAssetConfigs {
    std::vector<BoosterConfig> boosters;
    std::vector<CoinSpriteConfig> coinSprites;
    // The first row doubles as the default for a type that has no row of its own, so moving it
    // changes those cards.
    std::vector<CardColorConfig> cardSprites;
    std::vector<NummberSpriteConfig> numberSprs;
    std::vector<PackageBonusMoneySpriteConfig> packageBonusMoneySprites;
    std::vector<PackageBonusSavingSpriteConfig> packageBonusSavingSprites;
    std::vector<BoxUIPiece> boxUIPieces;
    std::vector<CueTierAsset> cueTiers;
    RECORD(boosters, coinSprites, cardSprites, numberSprs, packageBonusMoneySprites, packageBonusSavingSprites,
           boxUIPieces, cueTiers)

    static const GameAssetConfigs& Instance();

    // Points into `boosters`, or is null for a type without a row, so test it before use.
    const BoosterConfig* GetBooster(BoosterType type) const;
    /// The picture of a commodity; empty when it has none.
    Sprite GetBoosterSprite(BoosterType type) const;
    /// The largest pile whose threshold lies below `coin`.
    Sprite GetCoinSprite(qint64 coin) const;
    // An index past either end gets the sprite at that end.
    Sprite GetCoinSpriteWithIndex(int index) const;
    CardColorConfig GetCardSpriteConfig(BoosterType type) const;
    Sprite GetNumberSpr(int number) const;
    PackageBonusSpriteConfig GetPackageBonusSpriteConfig(float money, float saving) const;
    // Null when the table has no row for `box`.
    const BoxUIPiece* GetBoxUIPiece(BoosterType box) const;
    const CueTierAsset* GetCueAsset(CueTier tier) const;
};
