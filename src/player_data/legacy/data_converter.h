#pragma once

#include "player_data/legacy/legacy_records.h"

struct UserDatas;
struct UserInfo;
struct UserSettingData;

/// Carries a player of the offline edition over into a new saved game. The legacy save itself is never changed.
class DataConverter {
public:
    struct ConvertPair {
        int oldId = 0;
        QString newId;
        RECORD(oldId, newId)
    };

    /// The table from the legacy cue numbers to today's cue ids.
    struct ConvertPack {
        std::vector<ConvertPair> array;
        RECORD(array)

        static const ConvertPack& Instance();
        std::optional<QString> NewId(int oldId) const;
    };

    static bool HasOldData();
    /// Reads the legacy save; nothing, with an error, when it is unreadable.
    static std::optional<DataConverter> ConvertOldData();

    /// `user` must already belong to the loaded game, because the coins are granted through the profile.
    void ParseData(UserDatas& user) const;

private:
    void ParsePlayerInfo(UserInfo& info) const;
    void ParseSetting(UserSettingData& setting) const;
    void RestoreCues() const;

    Quindle::PoolGameData oldData_;
};
