/*
 * Checks the cue, price and gift box tables for consistency without playing a match. The tests
 * walk tables read through singletons and assert rules that entries must keep together: ids and
 * pictures that are not shared, upgrades that never lower a statistic, prices equal to a
 * recomputed model, and boxes whose card tiers have enough visible cues. Most loops put the id or
 * type at hand into their messages, so a failure names the entry.
 */
#include <QRegularExpression>
#include <QSet>

#include "cues/boxes/gift_box_configs.h"
#include "cues/collection/test_cue_price.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_asset_configs.h"
#include "shell/core/loader_utility.h"
#include "support/game_test.h"

namespace {

class CueTablesTest : public GameTest {
protected:
    const ShopCueConfigs& catalogue = ShopCueConfigs::Instance();
    const GiftBoxConfigs& boxes = GiftBoxConfigs::Instance();

    int CountCues(CueTier tier, bool hidden) const {
        return int(std::ranges::count(catalogue.GetConfigsByTier(tier), hidden, &ShopCueConfig::isHide));
    }
};

// Keeps the order and the repeats of the rates. The box test relies on both: it compares two lists
// place by place and counts how often a tier occurs.
std::vector<CueTier> TiersOf(const std::vector<CueRatePair>& rates) {
    std::vector<CueTier> tiers;
    std::ranges::transform(rates, std::back_inserter(tiers), &CueRatePair::tierID);
    return tiers;
}

TEST_F(CueTablesTest, EveryCueHasItsOwnIdNameAndPicture) {
    QSet<QString> names, pictures;
    for (const ShopCueConfig& cue : catalogue.configs) {
        SCOPED_TRACE(cue.id.toStdString());
        names.insert(cue.cueName);
        pictures.insert(cue.sprCue);
        EXPECT_GE(cue.cueName.size(), 3);
        EXPECT_TRUE(Resources::HasSprite(cue.sprCue));
        EXPECT_TRUE(GameAssetConfigs::Instance().GetCueAsset(cue.tier));
        // Comparing two truth values tests both directions: a country cue must have an id of
        // exactly two capitals, such as "AB", and a cue of another tier must not.
        EXPECT_EQ(cue.tier == CueTier::Country, QRegularExpression("^[A-Z]{2}$").match(cue.id).hasMatch());
        if (cue.unlockType == CueUnlockType::PlayLevel) {
            // A lookup that merely hands the key back counts as a missing text.
            EXPECT_NE(LanguageManager::GetString(cue.unlockText, LanguageCategory::Feature), cue.unlockText);
        }
    }
    const qsizetype count = std::ssize(catalogue.configs);
    EXPECT_GE(count, 40);
    EXPECT_EQ(catalogue.GetAllIds().size(), count);
    // The sets drop repeats, so a name or picture shared by two cues leaves them smaller than the
    // count.
    EXPECT_EQ(names.size(), count);
    EXPECT_EQ(pictures.size(), count);
    EXPECT_GT(CountCues(CueTier::Legendary, true), 0);
    EXPECT_TRUE(catalogue.GetConfig("default"));
    for (const QString& id : LoaderUtility::GetConfig<NewCuePack>(NewCuePack::kPath).newIds)
        EXPECT_TRUE(catalogue.GetConfig(id));
}

TEST_F(CueTablesTest, EveryUpgradeImprovesTheCueWithinTheScale) {
    for (const ShopCueConfig& cue : catalogue.configs) {
        SCOPED_TRACE(cue.id.toStdString());
        ASSERT_EQ(cue.MaxLevel(), 5);
        for (int level = 1; level <= cue.MaxLevel(); ++level) {
            float gained = 0;
            for (const auto statistic :
                 {&CueStats::powerStrength, &CueStats::aimLength, &CueStats::spin, &CueStats::time}) {
                // Level 0 is the cue as first owned, so the loop compares 0 with 1, 1 with 2, and
                // so on up to 4 with 5.
                const float before = cue.GetLevelStats(level - 1).*statistic,
                            after = cue.GetLevelStats(level).*statistic;
                EXPECT_GE(after, before);
                EXPECT_LE(after, CueStats::kFullScale);
                gained += after - before;
            }
            // A single statistic may stand still, but not all four: gains of 0, 0, 1 and 0 pass,
            // four zeros fail.
            EXPECT_GT(gained, 0);
            EXPECT_TRUE(cue.IsMaxLevel(level) || cue.GetPriceNext(level) > 0);
        }
    }
}

TEST_F(CueTablesTest, CoinPricesFollowThePriceModel) {
    for (const ShopCueConfig& cue : catalogue.configs) {
        if (cue.unlockType != CueUnlockType::Coin || cue.id == "default") continue;
        std::vector<qint64> prices;
        std::ranges::transform(cue.statsPerLevels, std::back_inserter(prices), &CueStats::price);
        // The first level carries the price of buying the cue; the full list, that entry included,
        // must match the upgrade model.
        EXPECT_EQ(prices.front(), TestCuePrice::CreateBuyPrice(cue)) << cue.id.toStdString();
        EXPECT_EQ(prices, TestCuePrice::CreateUpgradePrice(cue)) << cue.id.toStdString();
    }
}

TEST_F(CueTablesTest, EveryBoxHoldsWhatTheGeneratorNeeds) {
    for (const int type : {10, 11, 12, 20, 21, 30, 31, 32}) {
        SCOPED_TRACE(type);
        const GiftBoxConfig* box = boxes.GetBoxConfig(BoosterType(type));
        ASSERT_TRUE(box);
        const GiftContent* coins = box->giftConfig.Find(BoosterType::COIN);
        const GiftContent* cards = box->giftConfig.Find(BoosterType::CUE_CARD);
        ASSERT_TRUE(coins && cards);
        EXPECT_GT(box->boxPrice, 0);
        // Types ending in 0 need two slots, the rest four: 20 % 10 is 0, while 21 % 10 is 1.
        EXPECT_GE(box->numSlot, type % 10 == 0 ? 2 : 4);
        // Coins and cards are bounded per slot: a box of 4 slots must offer at least 4000 coins
        // and at most 60 cards.
        EXPECT_GE(coins->amount, 1000 * box->numSlot);
        EXPECT_GT(cards->amount, 0);
        EXPECT_LE(cards->amount, 15 * box->numSlot);
        for (const GiftContent& kind : box->giftConfig.giftList) EXPECT_GT(kind.value, 0);

        EXPECT_EQ(TiersOf(box->CueDic), TiersOf(boxes.data.rateCue));
        const std::vector<CueTier> cardTiers = TiersOf(box->cueCardDic);
        EXPECT_GE(cardTiers.size(), 2u);
        for (const CueTier tier : cardTiers) {
            EXPECT_EQ(std::ranges::count(cardTiers, tier), 1);
            EXPECT_GE(CountCues(tier, false), 6);
        }

        const BoxUIPiece* art = GameAssetConfigs::Instance().GetBoxUIPiece(box->typeBox);
        ASSERT_TRUE(art);
        for (const Sprite& sprite : {art->sprUpper, art->sprLower, art->sprPiece})
            EXPECT_TRUE(Resources::HasSprite(sprite));
    }
    for (const auto& [tier, rate] : boxes.data.rateCue) {
        // A cue counts as a prize only if it is visible and its first upgrade, from level 0, takes
        // cards.
        const auto isPrize = [](const ShopCueConfig* cue) {
            return !cue->isHide && cue->GetRequirementCardsNext(0) > 0;
        };
        EXPECT_GT(rate, 0);
        EXPECT_GE(std::ranges::count_if(catalogue.GetConfigsByTier(tier), isPrize), 6);
    }
}

}  // namespace
