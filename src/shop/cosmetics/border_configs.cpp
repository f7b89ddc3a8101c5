/*
 * Answers queries on the avatar borders: by id, by type, for the shop's list and for made-up
 * opponents. The opponent queries share GetListBordersWithLevel, which turns a level into a range
 * of prices and collects the borders inside it. The pointers handed out refer to rows of the
 * catalogue itself, so they are valid only as long as its list is unchanged.
 */
#include "shop/cosmetics/border_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/catalogue_rows.h"
#include "shop/cosmetics/user_border_data.h"

namespace {

/// The range of the coins that an opponent is taken to have spent on a border for each of their levels.
constexpr int kLeastWorthPerLevel = 90'000;
constexpr int kMostWorthPerLevel = 120'000;
/// How far below and above their own level an opponent's border may lie.
constexpr int kLevelsBelow = 5;
constexpr int kLevelsAbove = 2;

}  // namespace

const BorderConfigs& BorderConfigs::Instance() {
    return LoaderUtility::GetConfig<BorderConfigs>("Games/Configs/BorderConfigs");
}

const BorderConfig* BorderConfigs::GetBorder(int id) const {
    return GameUtils::FindBy(borders, &BorderConfig::id, id);
}

const BorderConfig* BorderConfigs::GetBorder(BorderType type, int id) const {
    return CatalogueRows::WithTypeAndId(borders, type, id);
}

Sprite BorderConfigs::GetBorderSpr(int id) const {
    const BorderConfig* border = GetBorder(id);
    return border ? border->spr : Sprite();
}

std::vector<const BorderConfig*> BorderConfigs::GetBordersWithType(BorderType type) const {
    std::vector<const BorderConfig*> list = CatalogueRows::OfType(borders, type);
    // Borders of equal price keep their catalogue order.
    std::ranges::stable_sort(list, {}, &BorderConfig::value);
    return list;
}

std::vector<const BorderConfig*> BorderConfigs::GetBordersBuyAndAchiementCollected() const {
    std::vector<const BorderConfig*> list = GetBordersWithType(BorderType::BUY);
    for (const BorderConfig* border : CatalogueRows::OfType(borders, BorderType::ACHIEVEMENT)) {
        if (UserBorderData::Instance().HasBorder(border->id)) list.push_back(border);
    }
    return list;
}

std::vector<int> BorderConfigs::GetListBordersWithLevel(int level) const {
    // One draw sets both ends of the window, so two calls for the same level may give different
    // lists.
    const qint64 worthPerLevel = Random::Main().Range(kLeastWorthPerLevel, kMostWorthPerLevel);
    // At level 10 and a worth of 100,000 the window runs from 500,000 to 1,200,000, both ends
    // excluded. Below level 5 the lower end is negative, which also lets in borders priced 0.
    const qint64 above = worthPerLevel * (qint64(level) - kLevelsBelow);
    const qint64 below = worthPerLevel * (qint64(level) + kLevelsAbove);
    std::vector<int> ids;
    for (const BorderConfig& border : borders) {
        if (border.id != kPlainBorder && border.value > above && border.value < below) ids.push_back(border.id);
    }
    return ids;
}

int BorderConfigs::GetRandomBorderWithLevel(int level) const {
    return GameUtils::GetRandom(GetListBordersWithLevel(level));
}

std::vector<int> BorderConfigs::GetRandomListBordersWithLevel(int level, int count) const {
    std::vector<int> ids = GameUtils::GetRandom(GetListBordersWithLevel(level), count);
    // The plain border is kept out of the draw, so putting it first cannot repeat it, and the
    // result is never empty.
    ids.insert(ids.begin(), kPlainBorder);
    return ids;
}
