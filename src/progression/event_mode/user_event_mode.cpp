/*
 * Play restarts the wait from the present and saves it; IsCanPlay() derives its answer from
 * timeplay, not from isCanPlay.
 */
#include "progression/event_mode/user_event_mode.h"

#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "progression/common/saved_progress.h"

UserEventMode& UserEventMode::Instance() {
    return *UserDatas::Instance().eventMode;
}

void UserEventMode::Play() {
    timeplay = Clock::FileTime();
    isCanPlay = false;
    SaveProgress();
}
