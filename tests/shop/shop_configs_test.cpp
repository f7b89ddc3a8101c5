/*
 * Checks how the coin and cash packs are priced from a player's daily income, and how large a
 * bonus a pack gets for the player's level. The bonus test builds a config with just a map of pack
 * indexes.
 */
#include "shop/catalogue/shop_configs.h"

#include "support/game_test.h"

namespace {

using PackPricing = GameTest;

TEST_F(PackPricing, FollowsTheDailyIncome) {
    StartPlayer({.level = 10});  // 2963 coins a day
    const ShopConfigs& shop = ShopConfigs::Instance();

    const std::vector<ShopCoinConfig> coins = shop.GetCoinConfigs();
    const auto terms = [&](int index) {
        return std::tuple(coins[index].cash, coins[index].booster.value, coins[index].more);
    };
    EXPECT_EQ(terms(2), std::tuple(470, 800'000, 200));
    EXPECT_EQ(terms(4), std::tuple(2300, 4'200'000, 300));
    // The pack at index 3 keeps its configured terms, while those at 2 and 4 are worked out from
    // the income.
    EXPECT_EQ(ToJson(coins[3]), ToJson(shop.coinConfigs[3]));

    std::vector<qint64> cash;
    for (const ShopCashConfig& pack : shop.GetCashConfigs()) cash.push_back(pack.booster.value);
    EXPECT_EQ(cash, (std::vector<qint64>{58, 290, 590, 1200, 2900, 5900}));
}

TEST_F(PackPricing, TheBonusGoesByLevelBandAndPlaceInTheMap) {
    // The place in the map decides: pack 4 stands first and gets the smaller bonus, pack 2 second
    // and gets the larger one. Pack 1 in third place gets none, and neither does 0, which is not
    // in the map.
    const ShopConfigs shop{.bonusIndexMap = {4, 2, 1}};
    for (const auto& [level, first, second] :
         {std::tuple{7, 5, 10}, {8, 10, 20}, {12, 10, 20}, {13, 20, 30}, {18, 10, 20}}) {
        EXPECT_EQ(shop.GetBonusPackByLevel(level, 4), first) << level;
        EXPECT_EQ(shop.GetBonusPackByLevel(level, 2), second) << level;
        EXPECT_EQ(shop.GetBonusPackByLevel(level, 1), 0);
        EXPECT_EQ(shop.GetBonusPackByLevel(level, 0), 0);
    }
    StartPlayer();
    EXPECT_TRUE(shop.GetCoinConfigs().empty());
}

}  // namespace
