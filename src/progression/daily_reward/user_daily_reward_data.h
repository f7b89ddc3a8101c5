#pragma once

#include <QDate>

#include "platform/engine/event.h"
#include "progression/common/cooldown.h"
#include "progression/daily_reward/daily_reward_data.h"

/// The saved 28-day login calendar. Its last login also decides, for the whole game, when a new day begins.
class UserDailyRewardData {
public:
    static constexpr int kDays = 28;
    /// Seconds from any claim until a missed day may be claimed.
    static constexpr int TIME_SPIN = 300;

    /// Not 0 in a save of an older layout, whose calendar is rebuilt.
    int oldDay = 0;
    int numOfDay = 0;
    bool isReward = false;
    /// File times of local midnights: the calendar's first day, and the last start.
    qint64 timeUtcFirtLogin = 0;
    qint64 timeUtcLastLogin = 0;
    int countDayLogin = 0;
    /// Day indexes: now, and before the last advance.
    int today = 0;
    int dayLastLogin = 0;
    int countDayMissing = 0;
    /// Whether the notice about missed days is due.
    bool onShowMissing = false;
    RecordList<DailyRewardData> dailyRewardDatas;
    int numMonthHasPass = 0;
    /// The file time of the last claim; 0 for none.
    qint64 timespin = 0;
    RECORD(oldDay, numOfDay, isReward, timeUtcFirtLogin, timeUtcLastLogin, countDayLogin, today, dayLastLogin,
           countDayMissing, onShowMissing, dailyRewardDatas, numMonthHasPass, timespin)

    /// Tells whether some day can be claimed.
    Event<bool> eventCanReward;

    static UserDailyRewardData& Instance();
    static int FirstIndexOfWeek(int day) { return day - day % DailyRewardData::kDaysInWeek; }

    void NewUser() { CreateNewRewardDatas(1); }
    /// Notes today's login, so ask `IsNewDay` first.
    void OpenGame();
    bool IsNewDay() const;
    void ParseLoginDay(QDate date);
    /// Starts a calendar today.
    void CreateNewRewardDatas(int month);
    /// Starts the next calendar; with `isDebug`, one from the first month's list.
    void ResetRewardDatas(bool isDebug);
    /// Reopens the week in which the player stopped coming.
    void ResetToFirstDayOfWeek();

    /// Whether a reward was paid.
    bool TakeReward(int index, bool x2);
    /// Ends the wait for a missed day.
    void WatchVideo();
    Cooldown MissedDayWait() const { return {timespin, TIME_SPIN}; }
    bool IsCanRewardMissing() const { return MissedDayWait().IsOver(); }

    /// Null outside the calendar.
    DailyRewardData* GetDailyRewardData(int index) const;
    DailyRewardData* GetDailyRewardToday() const { return GetDailyRewardData(today); }
    bool CanRewardIndex(int index) const;
    bool CanRewardAnyDaily() const;
    bool CanRewardDailyInWeek(int week) const;
    /// The latest day that can be claimed; -1 when there is none, and on the first day.
    int GetDayMissNearCanReward() const;
    /// 0 for today, negative for the past.
    int IsToday(int day) const { return day - today; }
    bool IsNotRewardedToday() const { return IsUnclaimed(today); }
    bool OnClaimedAllReward() const;
    /// Whole days since this calendar began.
    int GetCountDayInstallGame() const;

private:
    void InitMonthRewar(int month);
    void AdvanceDays(int days);
    bool IsUnclaimed(int index) const;
    /// Both count from `first` up to but not including `end`.
    int CountUnclaimed(int first, int end) const;
    bool CanRewardAny(int first, int end) const;
};
