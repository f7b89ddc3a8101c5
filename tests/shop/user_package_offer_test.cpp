/*
 * Checks which special offer is on show as days pass and purchases are made, and what a purchase
 * pays out. The tests move the clock, restart the game on the same saved data and read the current
 * offer again, so the schedule has to survive in the save. Purchases go straight through Grant,
 * without a payment.
 */
#include "shop/offers/user_package_offer.h"

#include "cues/collection/cue_manager.h"
#include "player_data/record/user_datas.h"
#include "shop/vip/user_vip_data.h"
#include "support/game_test.h"

namespace {

class Offers : public GameTest {
protected:
    static constexpr int kBeginner = 110, kFirstMastery = 111, kLimited = 114, kDearLimited = 115;

    Offers() { StartPlayer({.coins = 0}); }

    // Needs a special offer to be on show, as both optionals are unwrapped without a test.
    static PackageBonusConfig SpecialOffer() {
        return UserPackageOffer::Instance().CurrentLimitedConfig().value().config.value();
    }

    // Counts the days from the present moment, not from the installation. With 0 days it is a
    // plain restart, which shows what the save alone brings back.
    int OfferAfter(int days) {
        SkipTime(days * 86400);
        Restart();
        LoadGame();
        return SpecialOffer().iapId;
    }
};

TEST_F(Offers, TheScheduleFollowsTheDaysSinceInstalling) {
    int today = 0;
    for (const auto& [day, offer] : {std::pair{0, kBeginner},
                                     {2, kBeginner},
                                     {3, kLimited},
                                     {7, kFirstMastery},
                                     {8, kFirstMastery},
                                     {9, kLimited},
                                     {15, kFirstMastery + 1},
                                     {21, kFirstMastery + 2},
                                     {28, kFirstMastery + 2}}) {
        // The exchange yields the previous row's day and stores this one, so the row for day 7,
        // coming after day 3, skips 4 days.
        EXPECT_EQ(OfferAfter(day - std::exchange(today, day)), offer) << "day " << day;
    }
}

TEST_F(Offers, ABoughtBeginnerOfferGivesWayForOneDay) {
    UserPackageOffer::Instance().Grant(SpecialOffer());
    // Kept to compare with the offer after a restart: the same cue must come back, so the draw has
    // to be saved.
    const PackageBonusConfig limited = SpecialOffer();
    EXPECT_EQ(limited.iapId, kLimited);
    EXPECT_EQ(OfferAfter(0), kLimited);
    EXPECT_EQ(SpecialOffer().cueid, limited.cueid) << "a restart does not draw again";
    EXPECT_EQ(OfferAfter(1), kLimited);
    EXPECT_EQ(OfferAfter(1), kBeginner);
}

TEST_F(Offers, LimitedOffersSellLockedLegendaryCuesUntilNoneIsLeft) {
    OfferAfter(3);
    // Fetched after OfferAfter, whose restart replaces the world.
    UserPackageOffer& offers = UserPackageOffer::Instance();
    for (int bought = 0; offers.CurrentLimitedConfig(); ++bought) {
        const PackageBonusConfig offer = SpecialOffer();
        // The sales numbered 0, 1 and 2 carry the first id, and from the fourth sale on the dearer
        // one.
        EXPECT_EQ(offer.iapId, bought < 3 ? kLimited : kDearLimited);
        ASSERT_TRUE(offer.HasLockedCue());
        offers.Grant(offer);
    }
    EXPECT_TRUE(CueManager::Instance().GetDatasByTierKind(CueTier::Legendary, CueKind::NotUnlocked).empty());
    EXPECT_TRUE(offers.getConfig().empty());
}

TEST_F(Offers, APackagePaysItsCoinsAtTheTierThatItsPointsReach) {
    UserPackageOffer& offers = UserPackageOffer::Instance();
    const std::vector<PackageBonusConfig> onShow = offers.getConfig();
    // A copy, so raising its coins and points leaves the list in onShow as it was.
    PackageBonusConfig package = onShow.front();
    package.coin.value = 12'345;
    package.vipPoint = VIPConfigs::Instance().GetConfigByTier(VIPTier::YELLOW).VPNeed;  // 15 % more
    offers.Grant(package);

    // The package's own points count before its coins are paid: 12,345 plus 15 % is 14,196.75,
    // which is paid out as the rounder 14,200.
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), 14'200);
    EXPECT_EQ(UserDatas::Instance().Balance(package.box.type), package.box.value);
    EXPECT_FALSE(package.HasLockedCue());
    EXPECT_EQ(offers.getConfig().size(), onShow.size() - 1);
    EXPECT_EQ(SpecialOffer().iapId, kBeginner);
    EXPECT_FALSE(UserSettingData::Instance().isNoAds);
}

}  // namespace
