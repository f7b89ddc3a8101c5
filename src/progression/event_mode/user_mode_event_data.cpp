/*
 * Keeps a stock of up to three keys and one timer that restores them. The timer advances only when
 * isCanPlay() is called, so that query can change and save the state.
 */
#include "progression/event_mode/user_mode_event_data.h"

#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "progression/common/cooldown.h"
#include "progression/common/saved_progress.h"

UserModeEventData& UserModeEventData::Instance() {
    return *UserDatas::Instance().eventsModeData;
}

bool UserModeEventData::isCanPlay() {
    if (timeWait == 0) {
        canPlay = true;
        return true;
    }
    if (!Cooldown(timeWait, SECONDRESTOREKEY).IsOver()) return false;
    // However long ago the wait ended, one key is given, because the next wait starts from now.
    AddNewKey();
    callbackSetNotiTab();
    return true;
}

void UserModeEventData::AddNewKey() {
    timeWait = Clock::FileTime();
    currentKey = std::min(currentKey + 1, MAXKEY);
    canPlay = true;
    SaveProgress();
}

void UserModeEventData::SubKey(int count) {
    // Only spending from a full stock starts the timer; spending again at 2 keys leaves the
    // running wait alone.
    if (currentKey == MAXKEY) timeWait = Clock::FileTime();
    currentKey = std::clamp(currentKey - count, 0, MAXKEY);
    canPlay = currentKey > 0;
    callbackSetNotiTab();
    SaveProgress();
}

void UserModeEventData::ClearNextDay() {
    timeWait = 0;
    currentKey = MAXKEY;
    canPlay = true;
    SaveProgress();
}
