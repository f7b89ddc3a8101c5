#include "match/entry/join_game_helper.h"
#include "match/tutorial/tutorial_datas.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/cosmetics/cosmetic_range.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/vip/user_vip_data.h"
#include "support/game_test.h"
#include "support/match_driver.h"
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

TEST_F(ShopScreensTest, EachKindOfCosmeticIsPaidForOnceAndTheNextMatchShowsIt) {
    using CosmeticKind::Kind;
    Open({.coins = 100'000'000}, {"profile", "changeAvatar"});
    std::map<Kind, QString> bought;
    for (const auto& [kind, tab] : {std::pair{Kind::Avatar, "avatarsTab"},
                                    {Kind::Border, "bordersTab"},
                                    {Kind::Sticker, "stickersTab"},
                                    {Kind::Table, "tablesTab"}}) {
        SCOPED_TRACE(tab);
        TapFirst(tab);
        const std::vector<Cosmetic> list = CosmeticRange::Of(kind).List();
        const Cosmetic first =
            *std::ranges::find_if(list, [](const Cosmetic& item) { return !item.owned && !item.costsVideo; });
        const qint64 coins = Held(BoosterType::COIN);
        TapFirst("buyCosmetic");
        if (kind != Kind::Avatar) {
            TapFirst("messageNo");
            EXPECT_EQ(Held(BoosterType::COIN), coins);
            TapFirst("buyCosmetic");
            TapFirst("messageYes");
        }
        TapFirst("useCosmetic");
        EXPECT_EQ(Held(BoosterType::COIN), coins - first.price);
        bought[kind] = first.id;
    }

    Restart();
    LoadGame();
    for (const auto& [kind, id] : bought) EXPECT_TRUE(CosmeticRange::Of(kind).Find(id)->inUse);
    JoinGameHelper::Instance().VsFriend();
    ASSERT_TRUE(MatchDriver(*this).WaitForMatch());
    const auto isDrawn = [](const Sprite& sprite) {
        return std::ranges::count(FindAll<Picture>(World::Current().Canvas()), sprite, &Picture::GetSprite) > 0;
    };
    EXPECT_TRUE(isDrawn(TableConfigs::Instance().GetTableById(bought[Kind::Table].toInt())->sprtable));
    EXPECT_TRUE(isDrawn(StickerConfigs::Instance().GetStickerConfigById(bought[Kind::Sticker].toInt())->spr));
}

TEST_F(ShopScreensTest, TheWheelAndAFingerScrollThePagesAndAFingerTheirShelves) {
    Open({}, {"shop"});
    const ScrollView& pages = *Find<ShopV2Dialog>()->tab->scroll;
    const QQuickItem* card = Find("buyCash");
    const float cardX = CentreOf(card).x();
    Drag({900, 450}, {600, 450});
    Wait(1);
    EXPECT_LT(CentreOf(card).x(), cardX - 100);
    EXPECT_EQ(pages.Offset(), 0);

    Drag({700, 300}, {700, 500});
    Wait(1);
    const float dragged = pages.Offset();
    EXPECT_GT(dragged, 100);
    Wheel({700, 400}, -3);
    Wait(1);
    EXPECT_GT(pages.Offset(), dragged);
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

}  // namespace
