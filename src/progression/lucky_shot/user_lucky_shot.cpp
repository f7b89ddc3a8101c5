/*
 * Times the free shot from timespin, while canSpin remembers the last known answer so that a
 * change can be noticed.
 */
#include "progression/lucky_shot/user_lucky_shot.h"

#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "progression/common/cooldown.h"
#include "progression/common/saved_progress.h"

UserLuckyShot& UserLuckyShot::Instance() {
    return *UserDatas::Instance().luckyShot;
}

bool UserLuckyShot::isCanSpin() {
    if (!Cooldown(timespin, TIME_SPIN).IsOver()) return false;
    // The exchange runs the callback only when the answer turns from false to true, not on each
    // query.
    if (!std::exchange(canSpin, true)) callbackSetNotiTab();
    return true;
}

void UserLuckyShot::Shot() {
    timespin = Clock::FileTime();
    canSpin = false;
    callbackSetNotiTab();
    SaveProgress();
}

void UserLuckyShot::WatchVideo() {
    timespin = 0;
    SaveProgress();
}

void UserLuckyShot::ClearNextDay() {
    timespin = 0;
    canSpin = true;
    SaveProgress();
}
