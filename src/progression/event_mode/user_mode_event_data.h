#pragma once

#include "platform/engine/callback.h"
#include "platform/storage/record.h"

/// The saved keys of the event mode, which come back with time and are refilled each day.
struct UserModeEventData {
    static constexpr int SECONDRESTOREKEY = 5400;
    static constexpr int MAXKEY = 3;

    /// The file time at which the wait for the next key began; 0 for none.
    qint64 timeWait = 0;
    int currentKey = MAXKEY;
    bool canPlay = true;
    RECORD(timeWait, currentKey, canPlay)

    /// Runs when the number of keys changes.
    Callback<> callbackSetNotiTab;

    static UserModeEventData& Instance();

    /// Whether no wait is running; one that has ended gives its key.
    bool isCanPlay();
    void AddNewKey();
    void SubKey(int count);
    void ClearNextDay();
};

