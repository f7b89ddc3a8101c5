#include "match/tutorial/tutorial_datas.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/cosmetics/cosmetic_range.h"
#include "shop/cross_promotion/cross_ad_dialogs.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/vip/user_vip_data.h"
#include "support/game_test.h"
#include "support/stand_in_play.h"

namespace {

class ShopScreensTest : public GameTest {
protected:
    void Open(const TestPlayer& player, const QStringList& buttons) {
        StartPlayer(player);
        GoHome();
        TapEach(buttons);
        Wait(3);
    }

    /// Taps the leftmost of the buttons of that name, and waits for what follows.
    void TapFirst(const QString& name) {
        const std::vector<QQuickItem*> all = FindAll<QQuickItem>(World::Current().Canvas());
        const auto first = std::ranges::find_if(
            all, [&name](const QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
        ASSERT_NE(first, all.end()) << name.toStdString();
        Tap(*first);
        Wait(2);
    }

    static qint64 Held(BoosterType type) { return UserDatas::Instance().Balance(type); }
};

TEST_F(ShopScreensTest, CashArrivesOnlyWhenThePurchaseIsConfirmed) {
    Open({.cash = 0}, {"shop"});
    TapFirst("buyCash");
    CancelPurchase(*this);
    TapEach({"messageOk"});
    EXPECT_EQ(Held(BoosterType::CASH), 0);

    TapFirst("buyCash");
    ConfirmPurchase(*this);
    Wait(1);
    EXPECT_GT(Held(BoosterType::CASH), 0);
    EXPECT_TRUE(Find("thanks"));
}

TEST_F(ShopScreensTest, CoinsWithoutTheCashLeadToTheCashPage) {
    Open({.coins = 500, .cash = 0}, {"shop", "coinsTab"});
    TapFirst("buyCoins");
    TapEach({"messageYes"});
    Wait(1);
    EXPECT_EQ(Held(BoosterType::COIN), 500);
    EXPECT_EQ(Find<ShopV2Dialog>()->tab->CurrentIndex(), int(ShopV2TabId::CASH));
}

TEST_F(ShopScreensTest, CashBuysCoinsAndBoxesAndCoinsBuyCards) {
    Open({.coins = 0, .cash = 100'000}, {"shop", "coinsTab"});
    const auto buy = [this](const QString& button, BoosterType spent) {
        const qint64 before = Held(spent);
        TapFirst(button);
        if (Find("messageYes")) TapFirst("messageYes");
        EXPECT_LT(Held(spent), before) << button.toStdString();
    };
    buy("buyCoins", BoosterType::CASH);
    EXPECT_GT(Held(BoosterType::COIN), 0);
    TapFirst("cardsTab");
    buy("buyCard", BoosterType::COIN);
    TapFirst("boxesTab");
    buy("buyBox", BoosterType::CASH);
    TapFirst("openBox");
    EXPECT_TRUE(Find("boxStep"));
}

TEST_F(ShopScreensTest, AnOfferBringsItsGoodsAndAVipTier) {
    Open({.coins = 0}, {"offers"});
    TapFirst("buyPackage");
    ConfirmPurchase(*this);
    Wait(2);
    EXPECT_GT(Held(BoosterType::COIN), 0);
    EXPECT_NE(UserVIPData::Instance().currentTier, VIPTier::DIAMOND);
    EXPECT_TRUE(Find("useCue"));
}

TEST_F(ShopScreensTest, TheLadderPaysForAWholeVideoOnly) {
    Open({.coins = 0}, {"videoBonus"});
    TapEach({"watchStep"});
    CloseAd(*this);
    Wait(2);
    EXPECT_EQ(Held(BoosterType::COIN), 0);
    if (Find("messageOk")) TapFirst("messageOk");

    TapEach({"watchStep"});
    WatchVideo(*this);
    Wait(2);
    EXPECT_GT(Held(BoosterType::COIN), 0);
}

TEST_F(ShopScreensTest, ARoomThatIsTooDearOpensTheCoinPage) {
    Open({.coins = 1}, {"room0"});
    ASSERT_TRUE(Find<ShopV2Dialog>());
    EXPECT_EQ(Find<ShopV2Dialog>()->tab->CurrentIndex(), int(ShopV2TabId::COIN));
}

TEST_F(ShopScreensTest, ACosmeticIsPaidForOnceAndCanThenBeUsed) {
    constexpr qint64 kRich = 100'000'000;
    Open({.coins = kRich}, {"profile", "changeAvatar", "tablesTab"});
    const CosmeticRange& tables = CosmeticRange::Of(CosmeticKind::Kind::Table);
    const Cosmetic cheapest = tables.List().front();

    TapFirst("buyCosmetic");
    TapEach({"messageNo"});
    EXPECT_EQ(Held(BoosterType::COIN), kRich);
    TapFirst("buyCosmetic");
    TapEach({"messageYes"});
    TapFirst("useCosmetic");

    Restart();
    LoadGame();
    EXPECT_EQ(Held(BoosterType::COIN), kRich - cheapest.price);
    EXPECT_TRUE(tables.Find(cheapest.id)->inUse);
}

TEST_F(ShopScreensTest, ALaterRunLeadsToTheFreeCard) {
    StartPlayer({});
    Restart();
    LoadGame();
    World::Current().LoadScene(SceneName::SCENE_HOME);
    for (int step = 0; step < 3; ++step) {
        Wait(2);
        Tap("highlight");
    }
    Wait(2);
    EXPECT_NE(ShopCardDatas::Instance().typeCard, ShopCardType::FREE);
    EXPECT_FALSE(TutorialDatas::CheckNeedShowTutorialFreeCard());
    EXPECT_FALSE(Find("highlight"));
}

TEST_F(ShopScreensTest, OnlyTheGamesAllowedArePromotedAndTheListGivesNoAddress) {
    Open({}, {});
    BrelinCrossAdManager& manager = BrelinCrossAdManager::Instance();
    manager.ProcessJson(R"({"datas": [
        {"id": 1, "package": "low", "enable": true},
        {"id": 2, "package": "a&b", "enable": true, "priority": 5, "_url": "file:///etc"},
        {"id": 3, "package": "off"},
        {"id": 4, "package": "excluded", "enable": true},
        {"id": 5, "package": "billiards", "enable": true, "excludes": [4]}]})");

    ASSERT_EQ(manager.ProcceededDatas().size(), 2u);
    EXPECT_EQ(manager.ProcceededDatas().front().Url(), "a%26b");
    Wait(2.5f);
    TapEach({"news"});
    EXPECT_TRUE(Find<CrossAdDialog>());
}

}  // namespace
