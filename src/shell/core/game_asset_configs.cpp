/*
 * Looks up rows in the shared picture tables, by exact key through `GameUtils::FindBy` or by
 * threshold through `RowBelow`. Methods that return a pointer give null when no row matches; those
 * that return a value fall back on an empty sprite or on a row of the table.
 */
#include "shell/core/game_asset_configs.h"

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

/// The last row whose threshold lies below `value`; failing that, the first.
template <class Row, class Threshold, class Value>
Row RowBelow(const std::vector<Row>& rows, Threshold Row::*threshold, Value value) {
    // The search runs from the back and the comparison is strict: with thresholds 0, 100 and 500,
    // the value 500 gets the row of 100, and 501 the row of 500.
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const Row& row) { return row.*threshold < value; });
    if (found != rows.rend()) return *found;
    return rows.empty() ? Row() : rows.front();
}

}  // namespace

const GameAssetConfigs& GameAssetConfigs::Instance() {
    return LoaderUtility::GetConfig<GameAssetConfigs>("Games/Configs/GameAssetConfigs");
}

QString BoosterConfig::DisplayName() const {
    // The enum's number is part of the key, as in BOOSTER_NAME_3 for the value 3, so renumbering
    // `BoosterType` would look up other texts.
    return LanguageManager::GetString(Format("BOOSTER_NAME_{0}", int(type)), LanguageCategory::Feature, name);
}

const BoosterConfig* GameAssetConfigs::GetBooster(BoosterType type) const {
    return GameUtils::FindBy(boosters, &BoosterConfig::type, type);
}

Sprite GameAssetConfigs::GetBoosterSprite(BoosterType type) const {
    const BoosterConfig* booster = GetBooster(type);
    return booster ? booster->spr : Sprite();
}

Sprite GameAssetConfigs::GetCoinSprite(qint64 coin) const {
    return RowBelow(coinSprites, &CoinSpriteConfig::coin, coin).spr;
}

Sprite GameAssetConfigs::GetCoinSpriteWithIndex(int index) const {
    // The test for an empty table must come first, as `clamp` would otherwise get an upper bound
    // of -1, below its lower one. With three sprites, index 7 gives the last.
    return coinSprites.empty() ? Sprite() : coinSprites[std::clamp(index, 0, int(coinSprites.size()) - 1)].spr;
}

CardColorConfig GameAssetConfigs::GetCardSpriteConfig(BoosterType type) const {
    if (const auto* card = GameUtils::FindBy(cardSprites, &CardColorConfig::type, type)) return *card;
    return cardSprites.empty() ? CardColorConfig() : cardSprites.front();
}

Sprite GameAssetConfigs::GetNumberSpr(int number) const {
    const auto* row = GameUtils::FindBy(numberSprs, &NummberSpriteConfig::num, number);
    return row ? row->spr : Sprite();
}

PackageBonusSpriteConfig GameAssetConfigs::GetPackageBonusSpriteConfig(float money, float saving) const {
    return {RowBelow(packageBonusMoneySprites, &PackageBonusMoneySpriteConfig::money, money),
            RowBelow(packageBonusSavingSprites, &PackageBonusSavingSpriteConfig::saving, saving)};
}

const BoxUIPiece* GameAssetConfigs::GetBoxUIPiece(BoosterType box) const {
    return GameUtils::FindBy(boxUIPieces, &BoxUIPiece::box, box);
}

const CueTierAsset* GameAssetConfigs::GetCueAsset(CueTier tier) const {
    return GameUtils::FindBy(cueTiers, &CueTierAsset::tier, tier);
}
