#include "progression/slot/user_game777_data.h"

#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "progression/common/saved_progress.h"

UserGame777Data& UserGame777Data::Instance() {
    return *UserDatas::Instance().game777;
}

void UserGame777Data::Spin() {
    timespin = Clock::FileTime();
    SaveProgress();
}
