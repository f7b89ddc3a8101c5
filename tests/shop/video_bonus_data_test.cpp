/*
 * Walks the day's ladder of video rewards by moving the clock, and checks when a step is ready,
 * when the ladder restarts and when it saves. Asking for the state is itself an action: it can
 * restart the ladder, save it and call the listener, so the order of the calls matters.
 */
#include "shop/video_bonus/video_bonus_data.h"

#include "platform/engine/clock.h"
#include "platform/storage/preferences.h"
#include "shell/core/game_define.h"
#include "support/game_test.h"

namespace {

class VideoLadder : public GameTest {
protected:
    using enum VideoBonusState;
    static constexpr qint64 kHour = 3600;

    VideoLadder() { StartPlayer(); }

    static VideoBonusData& Ladder() { return VideoBonusData::Instance(); }
    static VideoBonusState State() { return Ladder().GetVideoBonusState().state; }
};

TEST_F(VideoLadder, EachStepWaitsItsTimeAndTheLastEndsTheDay) {
    const std::vector<VideoBonusRewardData> steps = Ladder().GetRewards();
    for (const VideoBonusRewardData& step : steps) {
        if (step.timeWaitNext > 0) {
            SkipTime(qint64(step.timeWaitNext) - 1);
            EXPECT_EQ(State(), WAIT_NEXT);
            EXPECT_NEAR(Ladder().GetVideoBonusState().secondsToNext, 1, 0.01);
            SkipTime(1);
        }
        EXPECT_EQ(State(), READY);
        EXPECT_EQ(Ladder().GetCurrentReward(), step.rewards);
        Ladder().CollectReward();
    }
    // One collect too many must leave the index at the number of steps.
    Ladder().CollectReward();
    Restart();
    LoadGame();
    EXPECT_EQ(State(), COMPLETED);
    EXPECT_EQ(Ladder().currentIndex, std::ssize(steps));
    EXPECT_TRUE(Ladder().GetCurrentReward().empty());
}

TEST_F(VideoLadder, ItRestartsOnAnyOtherLocalDay) {
    // 11 hours either way reach 23:00 or 01:00 of the same day, while 13 hours reach 01:00 of the
    // next day or 23:00 of the one before.
    for (const auto& [hours, restarts] :
         {std::pair{11, false}, {13, true}, {-11, false}, {-13, true}, {-24 * 10, true}}) {
        Ladder().CreateNewData();
        Ladder().CollectReward();
        SkipTime(hours * kHour);  // from noon
        // The first question after the day changes answers RESET and starts the ladder again, so
        // the index is read after it and a second question no longer answers RESET.
        EXPECT_EQ(State() == RESET, restarts) << hours;
        EXPECT_EQ(Ladder().currentIndex, restarts ? 0 : 1) << hours;
        EXPECT_NE(State(), RESET);
        SkipTime(-hours * kHour);
    }
}

TEST_F(VideoLadder, ALongDayStillEndsAtMidnight) {
    const QTimeZone zone("Europe/Berlin");
    Clock::SetTimeZone(zone);
    // On this day of 25 hours, 23:30 comes 24.5 hours after midnight, so a day counted as 24 hours
    // would already be over.
    Clock::SetUtcNow(QDateTime({2027, 10, 31}, {23, 30}, zone).toUTC());  // the clocks went back this morning
    Ladder().CreateNewData();
    EXPECT_EQ(State(), READY);
    EXPECT_NEAR(Ladder().GetVideoBonusState().secondsToReset, kHour / 2, 1);
    SkipTime(kHour / 2);
    EXPECT_EQ(State(), RESET);
}

TEST_F(VideoLadder, AskingChangesNothingUntilTheStateDoes) {
    Ladder().CollectReward();
    int updates = 0;
    Ladder().callbackUpdateState = {Owner(), [&updates] { ++updates; }};
    // With the saved text gone, any text found later proves a new save.
    Preferences::Instance().DeleteKey(GameDefine::USER_QUINDLE);
    State();
    EXPECT_TRUE(SavedText().isEmpty());

    SkipTime(kHour);
    State();
    State();
    EXPECT_FALSE(SavedText().isEmpty());
    EXPECT_EQ(updates, 1);
}

}  // namespace
