/*
 * Keeps the 28-day calendar: builds its rewards, moves today forward at login and decides which
 * days can be claimed. OpenGame creates a calendar if needed and then hands the date to
 * ParseLoginDay, which advances by the whole local days since the last login and counts the missed
 * ones. CanRewardIndex holds the claiming rules, and the searches, the week checks and TakeReward
 * all rely on it. Changes that affect claims are followed by a save, and logins and claims also
 * raise eventCanReward.
 */
#include "progression/daily_reward/user_daily_reward_data.h"

#include "platform/engine/clock.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "progression/common/saved_progress.h"
#include "progression/daily_reward/daily_configs.h"

namespace {

constexpr int kWeek = DailyRewardData::kDaysInWeek;
constexpr int kLastDay = UserDailyRewardData::kDays - 1;
/// Every later calendar is built like this one.
constexpr int kLastMonth = 2;
/// A player of an older save who has reached this level starts on a later calendar.
constexpr int kLaterMonthLevel = 25;
constexpr qint64 kMonthZeroCoins = 1000;
/// The day of the week, from 0, whose coins set the next week's.
constexpr int kPaceSettingDay = 5;
/// A cue is given only when so many days before it have been claimed.
constexpr int kDaysBeforeCue = 5;

QDate LocalDateOf(qint64 fileTime) {
    return Clock::ToLocal(Clock::FromFileTime(fileTime)).date();
}

qint64 MidnightOf(QDate date) {
    return Clock::ToFileTime(date.startOfDay(Clock::Now().timeZone()));
}

}  // namespace

UserDailyRewardData& UserDailyRewardData::Instance() {
    return *UserDatas::Instance().dailyReward;
}

void UserDailyRewardData::OpenGame() {
    // A save without a calendar has never been started, and counting from a first login of 0 would miss every day
    // since 1601: it is rebuilt like a calendar of an older layout.
    if (oldDay != 0 || timeUtcFirtLogin == 0)
        CreateNewRewardDatas(UserLevelData::Instance().currentLevel >= kLaterMonthLevel ? kLastMonth : 1);
    if (dailyRewardDatas.empty()) InitMonthRewar(1);
    ParseLoginDay(Clock::Now().date());
}

bool UserDailyRewardData::IsNewDay() const {
    return LocalDateOf(timeUtcLastLogin) != Clock::Now().date();
}

void UserDailyRewardData::ParseLoginDay(QDate date) {
    timespin = 0;
    // Starting again on the same date gives 0 and advances nothing. A clock set back gives a
    // negative number, which is passed on as well.
    if (const int days = int(LocalDateOf(timeUtcLastLogin).daysTo(date)); days != 0) {
        ++countDayLogin;
        timeUtcLastLogin = MidnightOf(date);
        AdvanceDays(days);
    }
    eventCanReward(CanRewardAnyDaily());
    SaveProgress();
}

void UserDailyRewardData::AdvanceDays(int days) {
    dayLastLogin = today;
    today += days;
    // The date now lies before the calendar's first day, for example day 3 moved by -5, so a new
    // calendar is started.
    if (today < 0) {
        ResetRewardDatas(true);
        return;
    }
    // From day 26, 4 more days give 30, which is 3 past the last index. Unclaimed days 21 to 27
    // are counted, the 3 are added, and today stays at 27.
    const int pastTheEnd = std::max(0, today - kLastDay);
    const int missed =
        CountUnclaimed(FirstIndexOfWeek(std::min(dayLastLogin, kLastDay)), std::min(today, kDays)) + pastTheEnd;
    today -= pastTheEnd;
    // The notice falls due when the count has grown, so an unchanged number of missed days does
    // not bring it back.
    onShowMissing = missed > countDayMissing;
    countDayMissing = missed;
}

void UserDailyRewardData::CreateNewRewardDatas(int month) {
    timespin = 0;
    today = dayLastLogin = oldDay = countDayMissing = 0;
    onShowMissing = false;
    // Setting the last login to today makes a ParseLoginDay that follows find 0 days to advance.
    timeUtcFirtLogin = timeUtcLastLogin = MidnightOf(Clock::Now().date());
    InitMonthRewar(month);
    SaveProgress();
}

void UserDailyRewardData::InitMonthRewar(int month) {
    qint64 lastWeekCoin = month <= 0 ? kMonthZeroCoins : UserProfile::Instance().Current_Day_Gain_Active();
    QStringList idCues;
    dailyRewardDatas.clear();
    for (int day = 0; day < kDays; ++day) {
        DailyRewardData& data = *dailyRewardDatas.emplace_back(std::make_shared<DailyRewardData>());
        data.InitDailyV2(DailyConfigs::Instance().GetBoosterDaily(day, month), day, lastWeekCoin, idCues);
        if (data.reward.type == BoosterType::CUE) idCues.append(data.idCue);
        // From a base of 1000, weekday 5 is worth about 1856 before rounding, and that becomes the
        // base from the following day on.
        if (day % kWeek == kPaceSettingDay && data.reward.type == BoosterType::COIN) lastWeekCoin = data.reward.value;
    }
}

void UserDailyRewardData::ResetRewardDatas(bool isDebug) {
    // The month count moves on when the calendar has reached its last day, and stops at
    // kLastMonth.
    if (today >= kLastDay) numMonthHasPass = std::clamp(numMonthHasPass + 1, 0, kLastMonth);
    CreateNewRewardDatas(isDebug ? 1 : numMonthHasPass);
}

void UserDailyRewardData::ResetToFirstDayOfWeek() {
    // A last login on day 10 reopens days 7 to 10 and makes day 7 today; earlier weeks keep their
    // claims.
    const int first = FirstIndexOfWeek(dayLastLogin);
    for (const auto& data : dailyRewardDatas) {
        if (data->day >= first && data->day <= dayLastLogin) data->rewarded = false;
    }
    today = dayLastLogin = first;
    countDayMissing = 0;
    SaveProgress();
}

bool UserDailyRewardData::TakeReward(int index, bool x2) {
    const bool claimable = CanRewardIndex(index);
    // Today's reward ignores the wait, while a missed day needs it to be over. A claimable index
    // has a record, so the pointer below is not null.
    const bool paid = claimable && (index == today || IsCanRewardMissing());
    if (paid) GetDailyRewardData(index)->OnReward(x2);
    if (claimable) timespin = Clock::FileTime();
    eventCanReward(CanRewardAnyDaily());
    SaveProgress();
    return paid;
}

void UserDailyRewardData::WatchVideo() {
    timespin = 0;
    SaveProgress();
}

DailyRewardData* UserDailyRewardData::GetDailyRewardData(int index) const {
    return index >= 0 && index < std::ssize(dailyRewardDatas) ? dailyRewardDatas[index].get() : nullptr;
}

bool UserDailyRewardData::CanRewardIndex(int index) const {
    if (!IsUnclaimed(index) || index > today) return false;
    // A cue on day 6 needs days 1 to 5 claimed, and one on day 27 needs days 22 to 26. At index 5
    // or below the rule does not apply.
    const bool endsStreak = index > kDaysBeforeCue && GetDailyRewardData(index)->reward.type == BoosterType::CUE;
    return !endsStreak || CountUnclaimed(index - kDaysBeforeCue, index) == 0;
}

bool UserDailyRewardData::CanRewardAnyDaily() const {
    return CanRewardAny(0, kDays);
}

bool UserDailyRewardData::CanRewardDailyInWeek(int week) const {
    return CanRewardAny(week * kWeek, (week + 1) * kWeek);
}

int UserDailyRewardData::GetDayMissNearCanReward() const {
    if (today == 0) return -1;
    int index = today;
    while (index >= 0 && !CanRewardIndex(index)) --index;
    return index;
}

bool UserDailyRewardData::OnClaimedAllReward() const {
    return dailyRewardDatas.size() == kDays && dailyRewardDatas.back()->rewarded;
}

int UserDailyRewardData::GetCountDayInstallGame() const {
    return timeUtcFirtLogin == 0 ? 0 : int(LocalDateOf(timeUtcFirtLogin).daysTo(Clock::Now().date()));
}

bool UserDailyRewardData::IsUnclaimed(int index) const {
    const DailyRewardData* data = GetDailyRewardData(index);
    return data && !data->rewarded;
}

int UserDailyRewardData::CountUnclaimed(int first, int end) const {
    int count = 0;
    // An index outside the calendar counts as 0, so a range may run past either end.
    for (int index = first; index < end; ++index) count += IsUnclaimed(index);
    return count;
}

bool UserDailyRewardData::CanRewardAny(int first, int end) const {
    for (int index = first; index < end; ++index) {
        if (CanRewardIndex(index)) return true;
    }
    return false;
}
