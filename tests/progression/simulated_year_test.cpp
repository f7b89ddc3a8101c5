/*
 * Plays a seeded random run of visits over a simulated year and checks that each reward is paid
 * once and in the right amount. A visit plays matches and claims rewards, noting in a ledger what
 * the balances should be and in a set which claims have paid. The ledger is compared with the real
 * balances before and after the visit, so a change made by the restart in between shows up too.
 * The loop then picks an absence or a new zone and loads the game again.
 */
#include <map>
#include <set>

#include "player_data/profile/user_profile.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/challenges/challenge_datas.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/lucky_shot/user_lucky_shot.h"
#include "progression/missions/mission_datas.h"
#include "progression/progression_test.h"
#include "progression/wheel/user_wheel_lucky.h"
#include "services/logging/log_categories.h"

namespace {

/// A greedy player who tries every claim twice on every visit, beside a ledger of what each should have paid.
class SimulatedYear : public ProgressionTest {
protected:
    void Visit() {
        CheckLedger();
        PlayMatches();
        // The second attempt meets the claims noted by the first, so a source that pays the same
        // claim again fails in NotePaid.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ClaimCalendar();
            ClaimMissions();
            ClaimAchievements();
            ClaimChallenge();
            TakeFreeGames();
        }
        CheckLedger();
    }

    /// A start counts as a new day whenever its local date is not that of the last login.
    void ComeBack(qint64 seconds, const QTimeZone& zone) {
        const QDateTime lastMidnight = Clock::FromFileTime(UserDailyRewardData::Instance().timeUtcLastLogin);
        Restart();
        SkipTime(seconds);
        Clock::SetTimeZone(zone);
        // Looks for a different date, not a later one, so a clock set back also raises day_. The
        // counter never falls, which gives daily claims a fresh period.
        if (Clock::ToLocal(lastMidnight).date() != Clock::Now().date()) ++day_;
        LoadGame();
    }

    std::map<BoosterType, qint64> ledger_;
    // Holds (period, id) pairs by source. The period is a day, a calendar number or an
    // achievement's index, depending on the source.
    std::map<std::string, std::set<std::pair<int, int>>> paid_;
    Random dice_{2027};
    int day_ = 0;

private:
    void NotePaid(const std::string& source, int period, int id, const BoosterCommodity& reward) {
        EXPECT_TRUE(paid_[source].emplace(period, id).second) << source << ' ' << id << " paid twice in " << period;
        // Types absent from the starting balances stay untracked; without the check, operator[]
        // would start them at zero.
        if (ledger_.contains(reward.type)) ledger_[reward.type] += reward.value;
    }

    void CheckLedger() const {
        for (const auto& [type, amount] : ledger_) {
            EXPECT_EQ(Held(type), amount) << NameOf(type).toStdString() << " on day " << day_;
            EXPECT_GE(Held(type), 0);
        }
    }

    void PlayMatches() {
        for (int match = dice_.Range(0, 4); match > 0; --match) {
            const qint64 fee = dice_.Range(1, 20) * 500;
            if (!UserProfile::Instance().UserBooster(LogSink::JoinGame, BoosterType::COIN, fee)) continue;
            ledger_[BoosterType::COIN] -= fee;
            ReportProgress(MissionID::PLAY_GAME);
            if (dice_.Value() < 0.6f)
                WinMatch();
            else
                AchievementDatas::Instance().ResetStep(MissionID::WIN_GAME_IN_A_ROW, 0);
        }
    }

    void WinMatch() {
        ReportProgress(MissionID::WIN_GAME);
        ReportProgress(MissionID::WIN_GAME_IN_A_ROW);
        const ChallengeData* challenge = ChallengeDatas::Instance().GetChallengeActive();
        if (!challenge) return;
        for (const Challenge& goal : challenge->config.challenges) {
            if (goal.type == ChallengeType::WinRoom)
                ChallengeDatas::Instance().DoChallengeWinRoom(goal.actionid);
            else
                ChallengeDatas::Instance().DoChallenegeWinToruanemt(goal.actionid);
        }
    }

    void ClaimCalendar() {
        UserDailyRewardData& calendar = UserDailyRewardData::Instance();
        if (calendar.OnClaimedAllReward()) {
            calendar.ResetRewardDatas(false);
        } else if (std::exchange(calendar.onShowMissing, false) && calendar.countDayMissing > 1) {
            // Read before the reset, as it ends the range that may pay again. If it is 10 and
            // today becomes 8, days 8, 9 and 10 are struck from the record.
            const int lastReopened = calendar.dayLastLogin;
            calendar.ResetToFirstDayOfWeek();
            for (int day = calendar.today; day <= lastReopened; ++day) paid_["calendar"].erase({calendars_, day});
        }
        // A moved start opens a new calendar number, under which the same days can pay afresh.
        // This must follow the resets above and precede the claims.
        if (std::exchange(calendarStart_, calendar.timeUtcFirtLogin) != calendar.timeUtcFirtLogin) ++calendars_;

        for (const auto& data : calendar.dailyRewardDatas) {
            const qint64 boxes = Held(BoosterType::BOX_NOMAL);
            calendar.timespin = 0;
            if (!calendar.CanRewardIndex(data->day) || !calendar.TakeReward(data->day, false)) continue;
            // A cue reward may bring at most one box: a gain of 0 or 1 is taken as it is, while a
            // gain of 3 counts as 1 and, if boxes are tracked, makes the ledger check fail.
            const BoosterCommodity boxForCue{BoosterType::BOX_NOMAL,
                                             std::min<qint64>(1, Held(BoosterType::BOX_NOMAL) - boxes)};
            NotePaid("calendar", calendars_, data->day,
                     data->reward.type == BoosterType::CUE ? boxForCue : data->reward);
        }
    }

    void ClaimMissions() {
        MissionDatas& today = MissionDatas::Instance();
        if (const MissionData& last = *today.GetAllDailyMisson().back(); dice_.Value() < 0.2f)
            today.ChangeMission(last.id);
        EXPECT_EQ(std::ssize(today.missions), today.MAX_MISSION_IN_DAY);
        for (const auto& mission : today.missions) {
            if (dice_.Value() < 0.3f) today.DoStep(mission->id, mission->totalStep);
            // Noted before the claim, while the status still reads complete. RewardMission runs
            // for unfinished missions too, so a payout for one of them breaks the ledger.
            if (mission->status == Status::COMPLETE) NotePaid("mission", day_, mission->id, mission->booster);
            today.RewardMission(mission->id);
        }
    }

    void ClaimAchievements() {
        for (const auto& ladder : AchievementDatas::Instance().missions) {
            // Reward and index are read before the claim, which may move the ladder on. With the
            // index as period, ladder 7 can pay at index 0 and again at index 1, but not twice at
            // either.
            const BoosterCommodity reward = ladder->IsRewardBorder() ? BoosterCommodity{} : ladder->GetReward();
            if (ladder->status == Status::COMPLETE) NotePaid("achievement", ladder->index, ladder->id, reward);
            AchievementDatas::Instance().RewardMission(ladder->id);
        }
    }

    void ClaimChallenge() {
        for (const auto& challenge : ChallengeDatas::Instance().challenges) {
            if (ChallengeDatas::Instance().RewardChallenge(*challenge))
                NotePaid("challenge", 0, challenge->config.id, {});
        }
    }

    void TakeFreeGames() {
        if (UserWheelLucky& wheel = UserWheelLucky::Instance(); wheel.isCanSpin()) {
            // The test credits the wheel prize itself: 500 with a multiple of 2 adds 1000 to the
            // balance, and to the ledger if the type is tracked.
            BoosterCommodity prize = wheel.GetReward().Prize();
            prize.value *= wheel.GetMultipleReward();
            UserProfile::Instance().AddBooster(LogSource::Wheel, prize);
            wheel.OnCompleteSpin();
            NotePaid("wheel", day_, 0, prize);
        }
        if (UserLuckyShot::Instance().isCanSpin()) {
            UserLuckyShot::Instance().Shot();
            NotePaid("lucky shot", day_, 0, {});
        }
    }

    qint64 calendarStart_ = 0;
    int calendars_ = 0;
};

TEST_F(SimulatedYear, PaysEveryRewardOnceThroughRestartsAbsencesTravelAndAClockSetBack) {
    StartPlayer({.level = 1});
    for (const auto& row : UserDatas::Instance().boosters) ledger_[row->type] = row->value;

    const QDateTime end = Clock::UtcNow().addYears(1);
    QTimeZone zone = QTimeZone::utc();
    while (Clock::UtcNow() < end && !HasFailure()) {
        Visit();
        // Gains one level per eight counted days: days 0 to 7 give level 1 and day 20 gives level
        // 3.
        UserLevelData::Instance().currentLevel = 1 + day_ / 8;

        // Rolls below 15 return after ten minutes, 15 to 21 skip several days, 22 to 24 set the
        // clock back, and 25 to 29 change zone after a day. Other rolls wait one day, and a zone
        // stays until the next change.
        const int roll = dice_.Range(0, 100);
        qint64 away = kDay;
        if (roll < 15)
            away = 600;
        else if (roll < 22)
            away = dice_.Range(2, 6) * kDay;
        else if (roll < 25)
            away = -dice_.Range(1, 4) * kDay;
        else if (roll < 30)
            zone = QTimeZone(dice_.Range(-11, 13) * 3600);
        ComeBack(away, zone);
    }

    const std::pair<std::string, size_t> fewest[] = {{"calendar", 150}, {"mission", 600}, {"achievement", 12},
                                                     {"challenge", 10}, {"wheel", 200},   {"lucky shot", 200}};
    // Without these minimums the run could pass with a source that hardly ever paid.
    for (const auto& [source, count] : fewest) {
        EXPECT_GE(paid_[source].size(), count) << source;
    }
}

}  // namespace
