/*
 * Checks the shop that sells cue cards in timed rotations. TakeCard is given the price the caller
 * saw and compares it with the present one, so an outdated or repeated request is refused. The
 * tests set their own prices, take cards and move the clock to reach the next rotation or the next
 * login day.
 */
#include "shop/cards/shop_card_datas.h"

#include <QSet>

#include "cues/collection/cue_manager.h"
#include "player_data/record/user_datas.h"
#include "shell/core/loader_utility.h"
#include "shop/cards/shop_card_configs.h"
#include "support/game_test.h"

namespace {

class CardShop : public GameTest {
protected:
    using Sale = ShopCardDatas::Sale;

    static ShopCardDatas& Shop() { return ShopCardDatas::Instance(); }
    // The entry belongs to the present rotation, so it has to be fetched again after a reset.
    static ShopCardData& FirstEntry() { return *Shop().GetShopDatas().at(0); }
    static qint64 Coins() { return UserDatas::Instance().Balance(BoosterType::COIN); }

    // Changes the loaded table in place and for every tier, so that the prices do not depend on
    // which cue the shop happens to draw.
    static void PriceEveryTier(const std::vector<qint64>& coinCards) {
        auto& table = LoaderUtility::GetConfig<ShopCardConfigs>("Games/Configs/ShopCardConfigs");
        for (ShopCardConfig& row : table.cardConfigs) row.coinCards = coinCards;
    }

    /// Takes the next card at the price it has now.
    static Sale Take(ShopCardData& entry) {
        // An entry without a price is asked for at -1, which matches no offer, so the sale is
        // refused.
        return Shop().TakeCard(entry, ShopCardDatas::PriceNow(entry).value_or(-1));
    }

    void RestartAfter(qint64 seconds) {
        SkipTime(seconds);
        Restart();
        LoadGame();
    }
};

TEST_F(CardShop, EachCardCostsMoreUntilTheCueIsSoldOut) {
    StartPlayer({.coins = 10'000});
    PriceEveryTier({100, 200, 300, 400, 500});
    ShopCardData& entry = FirstEntry();
    std::vector<qint64> paid;
    for (qint64 before = Coins(); Take(entry) == Sale::Done; before = Coins()) paid.push_back(before - Coins());

    // The first card is free. Each later one costs the sum of the row up to its place: 100 + 200 =
    // 300, then 600, 1000 and 1500. A sixth has no price, which ends the loop.
    EXPECT_EQ(paid, (std::vector<qint64>{0, 300, 600, 1000, 1500}));
    EXPECT_EQ(CueManager::Instance().GetDataById(entry.cueId)->cards, 5);
}

TEST_F(CardShop, ARefusedSaleChangesNothing) {
    // The second card will cost 100 + 200 = 300, one coin more than the player has.
    StartPlayer({.coins = 299});
    PriceEveryTier({100, 200});
    // The shared pointer keeps this entry alive after the reset has taken it off the shop's list.
    const std::shared_ptr<ShopCardData> outdated = Shop().GetShopDatas().at(0);
    Shop().ResetShop();
    ShopCardData& entry = FirstEntry();
    ASSERT_EQ(Take(entry), Sale::Done);
    const QByteArray before = SavedText();

    EXPECT_EQ(Shop().TakeCard(entry, 0), Sale::NotOnOffer) << "the free card a second time";
    EXPECT_EQ(Take(entry), Sale::NotEnoughCoins);
    EXPECT_EQ(Take(*outdated), Sale::NotOnOffer);
    PriceEveryTier({100});
    EXPECT_EQ(Take(entry), Sale::NotOnOffer) << "a card without a price is withheld";
    // The saved text is compared as a whole, so a refusal may not touch any part of the record.
    EXPECT_EQ(SavedText(), before);
}

TEST_F(CardShop, TheFirstCardIsFreeOnceALoginDayAndThenCostsAVideo) {
    StartPlayer();
    std::vector<ShopCardType> heard;
    Shop().GetShopDatas();
    Shop().AddCallback({Owner(), [&heard](ShopCardType type) { heard.push_back(type); }});
    Take(FirstEntry());
    SkipTime(qint64(ShopCardDatas::TIME_RESET) - 10);
    EXPECT_NEAR(Shop().GetTimeRemain(), 10, 0.1);
    SkipTime(11);
    EXPECT_EQ(Shop().GetTimeRemain(), 0);
    // FREE stands for the untouched first card, BUY follows the taking of it, and ADS comes with
    // the next rotation on the same day.
    EXPECT_EQ(heard, (std::vector{ShopCardType::FREE, ShopCardType::BUY, ShopCardType::ADS}));
    EXPECT_EQ(FirstEntry().type, ShopCardType::ADS);

    // A day later the login day has changed, and with it the free card returns.
    RestartAfter(86400);
    EXPECT_EQ(FirstEntry().type, ShopCardType::FREE);
}

TEST_F(CardShop, ARotationHoldsEachCueOnceWithTheRarestFirst) {
    StartPlayer({.coins = 200'000});
    CueManager& cues = CueManager::Instance();
    cues.WinCue("copperhead");
    cues.ChangeCue(*cues.GetDataById("copperhead"));
    // The draw is random, so many rotations are tried.
    for (int rotation = 0; rotation < 50; ++rotation) {
        Shop().ResetShop();
        QSet<QString> ids;
        std::vector<int> rarities;
        for (const auto& entry : Shop().GetShopDatas()) {
            ids << entry->cueId;
            rarities.push_back(CueManager::CueTierSelector(*cues.GetDataById(entry->cueId)));
        }
        // The set drops repeated ids, so equal sizes mean that no cue came twice.
        EXPECT_EQ(ids.size(), std::ssize(rarities));
        EXPECT_TRUE(std::ranges::is_sorted(rarities, std::greater{}));
    }
}

}  // namespace
