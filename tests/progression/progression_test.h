#pragma once

#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/missions/mission_data.h"
#include "support/game_test.h"

/// The fixture of the tests in which days pass.
class ProgressionTest : public GameTest {
protected:
    using Status = MissionData::MissionProgress;
    static constexpr qint64 kDay = 86400;

    static qint64 Held(BoosterType type) { return UserDatas::Instance().Balance(type); }
    static qint64 Coins() { return Held(BoosterType::COIN); }

    /// Claims every day of the login calendar up to and including `last`, which becomes today.
    void ClaimUntil(int last) {
        UserDailyRewardData& calendar = UserDailyRewardData::Instance();
        calendar.TakeReward(calendar.today, false);
        while (calendar.today < last) {
            SkipTime(kDay);
            calendar.OpenGame();
            ASSERT_TRUE(calendar.TakeReward(calendar.today, false));
        }
    }

    /// Quits, and starts the game again so many days later.
    void ReturnAfterDays(int days) {
        Restart();
        SkipTime(days * kDay);
        LoadGame();
    }
};
