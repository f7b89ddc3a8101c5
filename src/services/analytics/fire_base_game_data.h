/*
 * Describes the remote configuration as it is saved: ad settings for each platform, the app's
 * version and two lists of rooms.
 */
#pragma once

#include "match/entry/game_room_configs.h"
#include "platform/storage/record.h"

/// The ad units of one platform.
struct AdsId {
    QString appid;
    QString banner;
    QString instertitial;
    QString rewardVideo;
    RECORD(appid, banner, instertitial, rewardVideo)
};

// `IsUpdate` compares `versionName` alone, as exact text: "1.2" and "1.2.0" do not match.
struct AppVersion {
    int versionCode = 0;
    QString versionName;
    bool forceUpdate = false;
    QString url;
    RECORD(versionCode, versionName, forceUpdate, url)

    bool IsUpdate(const QString& version) const { return versionName == version; }
};

struct GameConfigDatas {
    GameRoomDatas roomDatas;
    GameRoomDatas tourRoomDatas;
    RECORD(roomDatas, tourRoomDatas)
};

/// The saved copy of a remote game configuration; usable when `version` is above 0.
struct FireBaseGameData {
    int countAds = 0;
    int timeAds = 0;
    std::optional<AdsId> android;
    std::optional<AdsId> ios;
    std::optional<AppVersion> appVersion;
    int version = 0;
    // While this is empty both lookups return null. The pointers they return lead into it, so they
    // must not be kept once it is replaced.
    std::optional<GameConfigDatas> currents;
    RECORD(countAds, timeAds, android, ios, appVersion, version, currents)

    const GameRoomData* LoadRoomDataByID(int id) const;
    const GameRoomData* LoadTourRoomDataByID(int id) const;
};
