/*
 * Checks the lucky wheel's prizes, the timing of its free spin and its odds. GetSpinConfig and
 * GetConfig supply the slots, GetReward draws one, and OnCompleteSpin moves the day on to its next
 * spin.
 */
#include "progression/wheel/user_wheel_lucky.h"

#include <map>

#include "progression/progression_test.h"

namespace {

class LuckyWheel : public ProgressionTest {
protected:
    static UserWheelLucky& Lucky() { return UserWheelLucky::Instance(); }

    static BoosterCommodity PrizeOf(WheelType type) {
        const UserWheelLucky::Slots prizes = Lucky().GetSpinConfig();
        return std::ranges::find(prizes, type, &WheelItemData::type)->Prize();
    }

    void SetUp() override { StartPlayer({.level = 1}); }
};

TEST_F(LuckyWheel, ADayRunsFromTheFreeSpinToEverRicherPaidOnes) {
    const qint64 jackpot = 20 * 800;
    // The jackpot grows to 2 and 5 times its first value and stays at 5 for the fourth spin, the
    // last of the day.
    const std::pair<qint64, BoosterType> spins[] = {{jackpot, BoosterType::BOX_NOMAL},
                                                    {2 * jackpot, BoosterType::BOX_RARE},
                                                    {5 * jackpot, BoosterType::BOX_LEGENDARY},
                                                    {5 * jackpot, BoosterType::BOX_LEGENDARY}};
    for (const auto& [coins, box] : spins) {
        EXPECT_EQ(PrizeOf(WheelType::JACKPOT_SLOT).value, coins);
        EXPECT_EQ(PrizeOf(WheelType::BOX_SLOT), (BoosterCommodity{box, 1}));
        Lucky().OnCompleteSpin();
    }
    ReturnAfterDays(0);
    EXPECT_FALSE(Lucky().isCanSpin());
    EXPECT_NEAR(Lucky().SecondsToFreeSpin(), kDay / 2, 5);

    ReturnAfterDays(1);
    EXPECT_TRUE(Lucky().isCanSpin());
    Lucky().UpdateDataLevelUp(10);
    EXPECT_EQ(PrizeOf(WheelType::JACKPOT_SLOT).value, 55000);
    // This is an integer division: 14000 / 1510 gives 9.
    EXPECT_EQ(PrizeOf(WheelType::LUCKY_SLOT), (BoosterCommodity{BoosterType::CASH, 14000 / 1510}));
}

TEST_F(LuckyWheel, TheFirstSpinGivesTheBoxAndNoDrySpellLastsTenSpins) {
    EXPECT_EQ(Lucky().GetReward().type, WheelType::BOX_SLOT);
    const QList big{WheelType::BOX_SLOT, WheelType::JACKPOT_SLOT, WheelType::LUCKY_SLOT};
    for (int spin = 0, drySpell = 0; spin < 300; ++spin) {
        drySpell = big.contains(Lucky().GetReward().type) ? 0 : drySpell + 1;
        // At most nine small prizes come in a row, so the tenth draw at the latest gives a big
        // one.
        ASSERT_LT(drySpell, 10);
    }
}

TEST_F(LuckyWheel, ChancesAreInverseToWorth) {
    constexpr int kSpins = 1500;
    std::map<WheelType, double> weight, seen;
    double total = 0;
    for (const WheelItemData& slot : Lucky().GetConfig()) {
        // Slots of the same type add up. Two slots worth 1 and 3 would weigh 1 and 1/3, which
        // makes shares of 0.75 and 0.25.
        weight[slot.type] += 1.0 / double(slot.booster.value);
        total += 1.0 / double(slot.booster.value);
    }
    double doubled = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        // Resetting this counter before each draw keeps one draw from influencing the next through
        // it.
        Lucky().offsetToLuckySlot = 0;
        ++seen[Lucky().GetReward().type];
        doubled += Lucky().GetMultipleReward() == 2;
    }
    // At 1500 spins the standard deviation of a share is at most about 0.013, so 0.04 allows some
    // three deviations.
    for (const auto& [type, share] : weight) EXPECT_NEAR(seen[type] / kSpins, share / total, 0.04) << int(type);
    EXPECT_NEAR(doubled / kSpins, 1.0 / 3, 0.04);
}

}  // namespace
