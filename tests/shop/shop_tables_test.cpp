/*
 * Checks the shop's configuration tables against one another and against the sprites, terms, cues
 * and rooms they refer to. The tests read rows from singleton config objects and compare them, so
 * a failure usually points to table data rather than to control flow. Helpers in the fixture cover
 * the repeated checks: unique keys, existing pictures, existing text and well-formed packs. EXPECT
 * checks let a loop go on and report further bad rows, while ASSERT guards the places where
 * continuing would be pointless or would read a missing element.
 */
#include <QSet>

#include "cues/collection/shop_cue_configs.h"
#include "match/entry/game_room_configs.h"
#include "platform/engine/terms.h"
#include "progression/achievements/achievement_configs.h"
#include "shop/cards/shop_card_configs.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/catalogue/shop_box_configs.h"
#include "shop/cosmetics/border_configs.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"
#include "shop/offers/package_bonus_configs.h"
#include "shop/simulator/simulator_case_configs.h"
#include "shop/video_bonus/video_bonus_v2_configs.h"
#include "shop/vip/vip_configs.h"
#include "support/game_test.h"

namespace {

class ShopTables : public GameTest {
protected:
    template <class Row, class Key>
    static bool AreDistinct(const std::vector<Row>& rows, Key key) {
        // Counts how often each row's key occurs in the whole list and requires exactly one. Keys
        // 3, 5, 3 fail because 3 is counted twice; an empty list passes, so callers that need rows
        // must check the size themselves. The cost is quadratic in the number of rows.
        return std::ranges::all_of(rows, [&](const Row& row) { return std::ranges::count(rows, row.*key, key) == 1; });
    }

    template <class Row>
    static void ExpectCatalogue(const std::vector<Row>& rows) {
        EXPECT_GE(rows.size(), 8u);
        EXPECT_TRUE(AreDistinct(rows, &Row::id));
        // Id 0 has to exist in every catalogue passed here, not just any eight distinct ids.
        EXPECT_TRUE(GameUtils::FindBy(rows, &Row::id, 0));
    }

    static void ExpectPicture(const Sprite& sprite) { EXPECT_TRUE(Resources::HasSprite(sprite)) << qPrintable(sprite); }
    static void ExpectText(const QString& key) {
        // Keys are stored in the tables without their "Feature/" prefix, so it is added before the
        // lookup.
        EXPECT_TRUE(Terms::Instance().Has("Feature/" + key)) << qPrintable(key);
    }

    static void ExpectPack(const ShopPack& pack, BoosterType goods) {
        EXPECT_EQ(pack.booster.type, goods);
        EXPECT_GT(pack.booster.value, 0);
        ExpectText(pack.name);
        ExpectPicture(pack.icon);
    }
};

TEST_F(ShopTables, EveryProductHasItsOwnIdInTheStore) {
    const std::vector<ShopIAPBaseConfig> products = ShopConfigs::Instance().GetAllShopIAPs();
    EXPECT_TRUE(AreDistinct(products, &ShopIAPBaseConfig::id));
    for (const ShopIAPBaseConfig& product : products) {
        // The store key is the numeric id in plain decimal, so id 114 must have the key "114";
        // changing one means changing the other.
        EXPECT_EQ(product.key_iap, QString::number(product.id));
        EXPECT_GT(product.money, 0);
    }
}

TEST_F(ShopTables, PacksAndBoxesAreComplete) {
    const ShopConfigs& shop = ShopConfigs::Instance();
    EXPECT_EQ(shop.bonusIndexMap, (std::vector{2, 4}));
    EXPECT_GE(shop.coinConfigs.size(), 5u);
    EXPECT_TRUE(AreDistinct(shop.coinConfigs, &ShopCoinConfig::id));
    for (const ShopPack& pack : shop.coinConfigs) ExpectPack(pack, BoosterType::COIN);
    for (const ShopPack& pack : shop.cashConfigs) ExpectPack(pack, BoosterType::CASH);

    // Stops here on an empty table, since the loop below would otherwise pass without checking a
    // box.
    ASSERT_FALSE(ShopBoxConfigs::Instance().boxConfigs.empty());
    for (const ShopBoxConfig& box : ShopBoxConfigs::Instance().boxConfigs) {
        // This range relies on the declaration order of BoosterType: an enumerator inserted
        // between these two would be accepted as well.
        EXPECT_TRUE(box.box >= BoosterType::BOX_OTHER_1 && box.box <= BoosterType::BOX_OTHER_3);
        // Three boxes must cost more than one but less than three bought singly. With cashX1 at
        // 100, cashX3 may run from 101 to 299.
        EXPECT_TRUE(box.cashX1 > 0 && box.cashX1 < box.cashX3 && box.cashX3 < 3 * box.cashX1);
    }
}

TEST_F(ShopTables, OffersHoldRealCuesAndBoxesThatAPlayerCanKeep) {
    const PackageBonusConfigs& table = PackageBonusConfigs::Instance();
    const std::vector<PackageBonusConfig> offers = table.GetAllPackage();
    EXPECT_TRUE(AreDistinct(offers, &PackageBonusConfig::iapId));
    EXPECT_TRUE(AreDistinct(offers, &PackageBonusConfig::packagename));
    for (const int id : {114, 115})
        EXPECT_TRUE(GameUtils::FindBy(table.limitedPackages, &PackageBonusConfig::iapId, id));
    for (const PackageBonusConfig& offer : offers) {
        SCOPED_TRACE(offer.id);
        const bool isTemplate = GameUtils::FindBy(table.limitedPackages, &PackageBonusConfig::id, offer.id);
        // Rows from limitedPackages are exempt from the cue lookup; any other offer must name a
        // cue that ShopCueConfigs can find.
        EXPECT_TRUE(isTemplate || ShopCueConfigs::Instance().GetConfigRisk(offer.cueid));
        EXPECT_TRUE(offer.box.type >= BoosterType::BOX_NOMAL && offer.box.type <= BoosterType::BOX_LEGENDARY);
        // An offer with no shop config under its id must carry a positive timeShow.
        EXPECT_TRUE(table.GetShopConfigById(offer.id) || offer.timeShow > 0);
        ExpectText(offer.packagename);
    }
}

TEST_F(ShopTables, VipTiersRiseInOrder) {
    const VIPConfigs& vip = VIPConfigs::Instance();
    ASSERT_EQ(vip.GetAllConfig().size(), 7u);
    // The walk starts from diamondData, so the first listed row must already be the tier after it
    // and beat its values. It is a copy because each pass replaces it with the row just checked.
    VIPConfig below = vip.configs.diamondData;
    ExpectPicture(vip.LoadImageByTier(below.tier));
    for (const VIPConfig& row : vip.GetAllConfig()) {
        EXPECT_EQ(row.tier, VIPConfigs::GetNextTier(below.tier));
        EXPECT_GT(row.VPNeed, below.VPNeed);
        EXPECT_GT(row.percentBonus_BuyCoin, below.percentBonus_BuyCoin);
        ExpectPicture(vip.LoadImageByTier(row.tier));
        ExpectPicture(vip.LoadBackgroundImageByTier(row.tier));
        below = row;
    }
}

TEST_F(ShopTables, TheVideoLadderFitsItsDialog) {
    using enum BoosterType;
    const std::vector<VideoBonusRewardData>& steps = VideoBonusV2Configs::Instance().configs;
    EXPECT_TRUE(!steps.empty() && steps.size() <= 8);
    for (const VideoBonusRewardData& step : steps) {
        // Must stay an ASSERT: front() on an empty reward list is undefined behaviour.
        ASSERT_EQ(step.rewards.size(), 1u);
        const BoosterType type = step.rewards.front().type;
        EXPECT_TRUE(type == COIN || type == CASH || type == BOX_WATCH_1 || type == BOX_WATCH_2);
    }
}

TEST_F(ShopTables, EveryCardOnOfferHasAPrice) {
    for (const CueTier tier : {CueTier::Standard, CueTier::Country, CueTier::Rare, CueTier::Legendary}) {
        for (int card = 0; card < ShopCardDatas::MAX_CARD_BUY; ++card) {
            EXPECT_GT(ShopCardConfigs::Instance().GetCardCoinByTier(tier, card), 0);
        }
    }
}

TEST_F(ShopTables, CosmeticsHaveTheirPictures) {
    const TableConfigs& tables = TableConfigs::Instance();
    ExpectCatalogue(tables.tables);
    ExpectCatalogue(StickerConfigs::Instance().stickers);
    ExpectCatalogue(BorderConfigs::Instance().borders);
    EXPECT_TRUE(tables.GetTableByTypeAndId(TableType::Default, 0));
    EXPECT_TRUE(tables.RandomTableWithType(TableType::LuckyShot));
    for (const TableConfig& table : tables.tables) {
        for (const Sprite& sprite : {table.sprtable, table.sprBorder, table.sprPreview}) ExpectPicture(sprite);
    }
    for (const auto* sticker : StickerConfigs::Instance().GetStickerConfigsByType(StickerType::Buy))
        ExpectPicture(sticker->spr);
    for (const BorderConfig& border : BorderConfigs::Instance().borders) ExpectPicture(border.spr);
}

TEST_F(ShopTables, AchievementsGrantExactlyTheAchievementBorders) {
    // Sets ignore order and repeats, so two achievements may grant the same border. Equality works
    // both ways: a granted border not listed as ACHIEVEMENT fails, and so does a listed one that
    // nothing grants.
    QSet<int> granted, listed;
    for (const AchievementConfig& achievement : AchievementConfigs::Instance().configs) {
        for (const AchievementBorderItem& border : achievement.achievementBorders) granted << border.idBorder;
    }
    for (const auto* border : BorderConfigs::Instance().GetBordersWithType(BorderType::ACHIEVEMENT))
        listed << border->id;
    EXPECT_EQ(granted, listed);
}

TEST_F(ShopTables, TheSimulatorPlaysTheRealRooms) {
    const SimulatorCaseConfigs& simulator = SimulatorCaseConfigs::Instance();
    const auto expectCase = [&](caseName first, const GameRoomConfig& room, qint64 prize) {
        // Cases are found by offset: room id 0 maps to the first enumerator, id 2 to the one two
        // places later. The caseName values must therefore follow the room ids.
        const SimulatorCaseConfig* config = simulator.GetCaseInfo(caseName(int(first) + room.id));
        // Inside the lambda this returns only from the current call, so the remaining rooms are
        // still checked.
        ASSERT_TRUE(config) << qPrintable(room.name);
        EXPECT_EQ(config->costs, (std::vector<BoosterCommodity>{{BoosterType::COIN, room.fee}}));
        // The first result must be the one that pays out, with coins before the box, because
        // vector equality compares order too.
        EXPECT_EQ(config->results.front().gifts, (std::vector<BoosterCommodity>{{BoosterType::COIN, prize}, room.box}));
    };
    // An ordinary room pays back twice its fee, so a fee of 1000 expects a prize of 2000.
    for (const auto& room : GameRoomConfigs::Instance().configs) expectCase(caseName::PlayRoom_1k, room, 2 * room.fee);
    for (const auto& room : TournamentRoomConfigs::Instance().configs)
        expectCase(caseName::PlayTour_5k, room, room.GetTotalPrize());
    for (const SimulatorCaseConfig& config : simulator.configs) {
        double sum = 0;
        for (const SimulatorCaseResult& result : config.results) sum += result.ratio;
        // The tolerance absorbs floating-point rounding: ten ratios of 0.1 do not add up to
        // exactly 1. A case without results sums to 0 and fails.
        EXPECT_NEAR(sum, 1, 1e-9) << qPrintable(config.actionName);
    }
}

}  // namespace
