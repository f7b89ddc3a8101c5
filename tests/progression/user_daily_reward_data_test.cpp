/*
 * Checks what a day of the login calendar pays, when it can be claimed, and how absences and clock
 * changes count. Tests move the date with ReturnAfterDays, claim through TakeReward and read the
 * calendar's public fields. Days count from 0 to 27 in weeks of seven. Calendar, cues and balances
 * are shared state, so the order of claims, waits and returns within a test decides its outcome.
 */
#include "progression/daily_reward/user_daily_reward_data.h"

#include <QDir>
#include <QSet>

#include "cues/collection/cue_manager.h"
#include "progression/progression_test.h"
#include "shell/core/game_define.h"
#include "shop/vip/user_vip_data.h"

namespace {

class LoginCalendar : public ProgressionTest {
protected:
    static UserDailyRewardData& Calendar() { return UserDailyRewardData::Instance(); }

    void SetUp() override { StartPlayer({.coins = 0, .level = 1}); }
};

TEST_F(LoginCalendar, RewardsGrowThroughTheWeek) {
    using enum BoosterType;
    // Columns are type, day, coins of the last week and expected amount. The coin rows at 503 vary
    // the day (300, 600, 1300); those on day 0 vary the coins.
    const std::tuple<BoosterType, int, qint64, qint64> cases[] = {
        {COIN, 0, 503, 300},     {COIN, 3, 503, 600},         {COIN, 6, 503, 1300}, {COIN, 7, 1000, 500},
        {COIN, 0, 20002, 11000}, {COIN, 0, 0, 500},           {CASH, 0, 2000, 1},   {CASH, 0, 30200, 10},
        {BOX_RARE, 0, 503, 1},   {BOX_RARE, 0, 9'000'000, 3},
    };
    for (const auto& [type, day, lastWeekCoin, amount] : cases) {
        DailyRewardData data;
        data.InitDailyV2(type, day, lastWeekCoin, {});
        EXPECT_EQ(data.reward.value, amount) << day << ' ' << lastWeekCoin;
        EXPECT_EQ(data.canX2, type == COIN);
    }
    EXPECT_EQ(Calendar().GetDailyRewardData(7)->reward.value, 500);
}

TEST_F(LoginCalendar, TodayPaysOnceWithTheVideoAndVipBonuses) {
    UserVIPData::Instance().currentTier = VIPTier::FAINT;
    const float multiplier = UserVIPData::Instance().Multiple_DailyReward();
    EXPECT_FALSE(Calendar().TakeReward(1, false));
    EXPECT_FALSE(Calendar().TakeReward(-1, false));
    EXPECT_TRUE(Calendar().TakeReward(0, true));
    ReturnAfterDays(0);
    EXPECT_FALSE(Calendar().TakeReward(0, true));
    // The player began without coins, so the balance is the payout. More than 600 rules out a
    // multiplier of one, which could let the next line pass without a VIP bonus.
    EXPECT_GT(Coins(), 600);
    EXPECT_EQ(Coins(), GameUtils::RoundUpValue(qint64(multiplier * 600), 2));
}

TEST_F(LoginCalendar, AMissedDayWaitsAfterAClaimAndItsNoticeSurvivesARestart) {
    ClaimUntil(0);
    ReturnAfterDays(2);
    ASSERT_TRUE(Calendar().TakeReward(2, false));
    EXPECT_FALSE(Calendar().TakeReward(1, false));
    // A claim closes the missed days for 300 seconds: 299 are too few, one more opens them.
    SkipTime(299);
    EXPECT_FALSE(Calendar().IsCanRewardMissing());
    SkipTime(1);
    EXPECT_TRUE(Calendar().IsCanRewardMissing());

    ReturnAfterDays(0);
    EXPECT_TRUE(Calendar().onShowMissing);
    EXPECT_EQ(Calendar().countDayMissing, 1);
    EXPECT_EQ(Calendar().dayLastLogin, 0);
    EXPECT_EQ(Calendar().GetDayMissNearCanReward(), 1);
    EXPECT_TRUE(Calendar().TakeReward(1, false));
}

TEST_F(LoginCalendar, TheCueWaitsForTheFiveDaysBeforeIt) {
    ReturnAfterDays(6);
    const QString cue = Calendar().GetDailyRewardToday()->idCue;
    // Day 0 stays unclaimed, yet day 6 opens after days 1 to 5. WatchVideo lifts the wait that the
    // claim before it started.
    for (int day = 1; day <= 5; ++day) {
        EXPECT_FALSE(Calendar().CanRewardIndex(6));
        Calendar().WatchVideo();
        EXPECT_TRUE(Calendar().TakeReward(day, false));
    }
    EXPECT_TRUE(Calendar().TakeReward(6, false));
    EXPECT_EQ(CueManager::Instance().GetDataById(cue)->level, 1);
}

TEST_F(LoginCalendar, AnOwnedCueBecomesAnotherAndAtLastABox) {
    const auto locked = [] {
        return CueManager::Instance().GetDatasByTierKind(CueTier::Standard, CueKind::NotUnlocked).size();
    };
    const auto claimOwnedCue = [] {
        DailyRewardData{.reward = {BoosterType::CUE, 1}, .idCue = "default"}.OnReward(false);
    };
    // The count is read once, so there are as many claims as there were locked cues. Reaching zero
    // shows that no claim was spent on a repeat.
    for (size_t left = locked(); left > 0; --left) claimOwnedCue();
    EXPECT_EQ(locked(), 0u);
    EXPECT_EQ(Held(BoosterType::BOX_NOMAL), 0);
    claimOwnedCue();
    EXPECT_EQ(Held(BoosterType::BOX_NOMAL), 1);
}

/// The cues that the calendar's cue days name, in day order.
QStringList CueDays() {
    QStringList ids;
    for (int day = 0; DailyRewardData* data = UserDailyRewardData::Instance().GetDailyRewardData(day); ++day) {
        if (data->reward.type == BoosterType::CUE) ids << data->idCue;
    }
    return ids;
}

TEST_F(LoginCalendar, AFirstRunDrawsItsCalendarBeforeTheStarterCueIsGiven) {
    const QString home = options.dataDir;
    bool offersStarter = false;
    for (quint64 seed = 1; seed <= 24 && !offersStarter; ++seed) {
        // A directory for each seed makes each pass a first run, with nothing saved by the pass
        // before.
        options.dataDir = QDir(home).filePath(QString::number(seed));
        QDir().mkpath(options.dataDir);
        options.seed = seed;
        Restart();
        LoadGame();
        offersStarter = CueDays().contains(GameDefine::ID_CUE_DEFAULT);
        EXPECT_EQ(CueManager::Instance().CurrentCueId(), GameDefine::ID_CUE_DEFAULT);
    }
    EXPECT_TRUE(offersStarter) << "no first run of 24 offered the starter cue on a cue day";
}

TEST_F(LoginCalendar, ACueDrawnTwiceIsDrawnAgainAmongAllTheStandardCues) {
    CueManager& cues = CueManager::Instance();
    CueList locked = cues.GetDatasByTierKind(CueTier::Standard, CueKind::NotUnlocked);
    const QString last = locked.back()->id;
    for (const CueData* cue : locked) {
        if (cue->id != last) cues.WinCue(cue->id);
    }
    Calendar().CreateNewRewardDatas(2);
    const QStringList drawn = CueDays();
    // There are four cue days but one locked cue. The first draw uses it up, and the other three
    // choose among all the standard cues.
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_EQ(drawn.front(), last) << "the one locked cue comes first";
    EXPECT_GT(QSet(drawn.begin(), drawn.end()).size(), 1) << drawn.join(' ').toStdString();
}

TEST_F(LoginCalendar, SeveralMissedDaysRestartTheWeek) {
    ClaimUntil(10);
    ReturnAfterDays(3);
    // Days 11 and 12 were missed; today is not counted. The reset goes from 13 back to 7, the
    // first day of that week, and opens it again although it had been claimed.
    EXPECT_EQ(Calendar().today, 13);
    EXPECT_EQ(Calendar().countDayMissing, 2);
    Calendar().ResetToFirstDayOfWeek();
    EXPECT_EQ(Calendar().today, 7);
    EXPECT_TRUE(Calendar().CanRewardIndex(7));
    EXPECT_FALSE(Calendar().CanRewardDailyInWeek(0));
}

TEST_F(LoginCalendar, ALongAbsenceStopsAtTheLastDay) {
    ReturnAfterDays(3);
    ReturnAfterDays(40);
    EXPECT_EQ(Calendar().today, 27);
    // 3 + 40 leads to day 43, which is 16 past day 27. The count adds those 16 to the calendar's
    // 28 days.
    EXPECT_EQ(Calendar().countDayMissing, 28 + 16);
}

TEST_F(LoginCalendar, AClockSetBackReopensNothingUntilItPassesTheFirstDay) {
    ClaimUntil(3);
    // Two days back from day 3 is day 1, where nothing opens. Two more lead to day -1, before the
    // first day, and the calendar begins afresh.
    ReturnAfterDays(-2);
    EXPECT_FALSE(Calendar().CanRewardAnyDaily());
    ReturnAfterDays(-2);
    EXPECT_EQ(Calendar().today, 0);
    EXPECT_EQ(Calendar().GetCountDayInstallGame(), 0);
    EXPECT_TRUE(Calendar().IsNotRewardedToday());
}

}  // namespace
