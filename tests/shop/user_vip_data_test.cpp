/*
 * Adds VIP points and checks the tier, the next threshold and the tier-up notice, both across a
 * restart and at the top tier.
 */
#include "shop/vip/user_vip_data.h"

#include "support/game_test.h"

namespace {

using Vip = GameTest;

qint64 PointsFor(VIPTier tier) {
    return VIPConfigs::Instance().GetConfigByTier(tier).VPNeed;
}

TEST_F(Vip, PointsRaiseTheTierAsFarAsTheyReach) {
    StartPlayer();
    UserVIPData& vip = UserVIPData::Instance();
    vip.AddVP(PointsFor(VIPTier::ORANGE) - 1);
    EXPECT_EQ(vip.currentTier, VIPTier::DIAMOND);
    EXPECT_EQ(vip.Multiple_WinGame(), 1);
    EXPECT_FALSE(vip.isNeedToShowTierUp);

    // Brings the total to exactly the threshold, which must already be enough for the tier.
    vip.AddVP(PointsFor(VIPTier::YELLOW) - vip.CurrentVP());
    Restart();
    LoadGame();
    EXPECT_EQ(UserVIPData::Instance().currentTier, VIPTier::YELLOW);
    EXPECT_EQ(UserVIPData::Instance().NxtVPRequire(), PointsFor(VIPTier::BLUE));
    EXPECT_TRUE(UserVIPData::Instance().isNeedToShowTierUp);
}

TEST_F(Vip, AtTheTopPointsOnlyGather) {
    StartPlayer();
    UserVIPData& vip = UserVIPData::Instance();
    vip.AddVP(10 * PointsFor(VIPTier::FAINT));
    // Clears the notice of the climb, so that the last check shows whether one more point at the
    // top raises it again.
    vip.ClearNeedShow();
    vip.AddVP(1);
    EXPECT_EQ(vip.currentTier, VIPTier::FAINT);
    EXPECT_EQ(vip.CurrentVP(), 10 * PointsFor(VIPTier::FAINT) + 1);
    EXPECT_EQ(vip.NxtVPRequire(), PointsFor(VIPTier::FAINT));
    EXPECT_FALSE(vip.isNeedToShowTierUp);
}

}  // namespace
