/*
 * Checks that the waits of the solo modes survive a restart and end on time, that the lucky shot
 * reports its state changes, and that event prizes grow with the level within their limits.
 */
#include "progression/event_mode/event_mode_prize_configs.h"
#include "progression/event_mode/user_event_mode.h"
#include "progression/event_mode/user_mode_event_data.h"
#include "progression/lucky_shot/user_lucky_shot.h"
#include "progression/progression_test.h"
#include "progression/slot/user_game777_data.h"

namespace {

using SoloModeRecords = ProgressionTest;

TEST_F(SoloModeRecords, EachWaitOutlastsARestartAndEndsOnTime) {
    StartPlayer();
    UserEventMode::Instance().Play();
    UserGame777Data::Instance().Spin();
    UserModeEventData::Instance().SubKey(2);
    UserLuckyShot::Instance().Shot();
    ReturnAfterDays(0);

    const std::pair<qint64, bool (*)()> waits[] = {
        {300, [] { return UserEventMode::Instance().IsCanPlay(); }},
        {3600, [] { return UserGame777Data::Instance().isCanSpin(); }},
        {5400, [] { return UserModeEventData::Instance().isCanPlay(); }},
        {kDay, [] { return UserLuckyShot::Instance().isCanSpin(); }},
    };
    qint64 passed = 0;
    for (const auto& [seconds, isOver] : waits) {
        // The waits must be listed in ascending order, because they share one clock and only the
        // remainder is skipped. After the 300 second wait, the 3600 one skips 3298 to stand at
        // 3598, then 2 more to end.
        SkipTime(seconds - 2 - passed);
        EXPECT_FALSE(isOver()) << seconds;
        SkipTime(2);
        EXPECT_TRUE(isOver()) << seconds;
        passed = seconds;
    }
    EXPECT_EQ(UserModeEventData::Instance().currentKey, 2);
}

TEST_F(SoloModeRecords, TheLuckyShotTabHearsTheNewState) {
    StartPlayer();
    UserLuckyShot& shot = UserLuckyShot::Instance();
    std::vector<bool> heard;
    shot.callbackSetNotiTab = {Owner(), [&] { heard.push_back(shot.canSpin); }};
    shot.Shot();
    SkipTime(kDay);
    // Called for its effect: the query is expected to fire the callback with the spin available
    // again.
    shot.isCanSpin();
    EXPECT_EQ(heard, (std::vector{false, true}));
}

TEST(EventPrizes, GrowWithTheLevelUpToTheirCap) {
    using enum BoosterType;
    // Level 12 against 10 adds a fifth: 2500 becomes 3000, while 2400 would make 2880 and is
    // expected as 2500. Level 5 or a cap of 1 leaves coins unchanged, and the box gains numBoxAdd,
    // 1 + 2 = 3.
    const std::tuple<BoosterCommodity, int, float, qint64> cases[] = {
        {{COIN, 2500}, 12, 3, 3000}, {{COIN, 2400}, 12, 3, 2500}, {{COIN, 1000}, 60, 3, 4000},
        {{COIN, 1000}, 5, 3, 1000},  {{COIN, 1200}, 60, 1, 1200}, {{BOX_RARE, 1}, 12, 3, 3},
        {{CUE_CARD, 1}, 12, 3, 1},
    };
    for (const auto& [gift, level, cap, amount] : cases) {
        EventModePrizeContentConfig tier{.gifts = {gift}, .maxUprate = cap, .isUpBoxNum = true, .numBoxAdd = 2};
        tier.UpgradePrize(level, 10);
        EXPECT_EQ(tier.gifts[0].value, amount) << gift.value << " at level " << level;
    }
}

}  // namespace
