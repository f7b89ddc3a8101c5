#pragma once

#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "progression/missions/mission_data.h"
#include "support/game_test.h"

/// The fixture of the tests in which days pass.
class ProgressionTest : public GameTest {
protected:
    using Status = MissionData::MissionProgress;
    static constexpr qint64 kDay = 86400;

    static qint64 Held(BoosterType type) { return UserDatas::Instance().Balance(type); }
    static qint64 Coins() { return Held(BoosterType::COIN); }

    /// Quits, and starts the game again so many days later.
    void ReturnAfterDays(int days) {
        Restart();
        SkipTime(days * kDay);
        LoadGame();
    }
};
