/*
 * Keeps the slot's wait and its unpaid win in the player's save.
 */
#include "progression/slot/user_game777_data.h"

#include "platform/engine/clock.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "progression/common/saved_progress.h"
#include "progression/missions/mission_datas.h"
#include "services/logging/log_categories.h"

UserGame777Data& UserGame777Data::Instance() {
    return *UserDatas::Instance().game777;
}

void UserGame777Data::Spin() {
    timespin = Clock::FileTime();
    SaveProgress();
}

void UserGame777Data::WatchVideo() {
    timespin = 0;
    SaveProgress();
}

void UserGame777Data::HoldWin(qint64 coins) {
    winDue = coins;
    SaveProgressAtOnce();
}

void UserGame777Data::PayWinDue() {
    if (winDue < 0) return;
    // Cleared before Spin() saves, so that one save records both the win as taken and the new
    // wait; a second call then finds -1 and returns.
    const qint64 coins = std::exchange(winDue, -1);
    Spin();
    UserProfile::Instance().AddBooster(LogSource::Slot, BoosterType::COIN, coins);
    MissionDatas::Instance().DoStep(MissionID::EARN_COIN_777, coins);
}
