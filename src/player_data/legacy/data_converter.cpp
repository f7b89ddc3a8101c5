/*
 * Reads the legacy save into a private copy of its records and spreads that over today's game.
 * Name, avatar, settings and statistics go straight into the given `UserDatas`, while coins go
 * through `UserProfile` and cues through `CueManager`. Cue numbers are translated by a configured
 * table on the way.
 */
#include "player_data/legacy/data_converter.h"

#include "cues/collection/cue_manager.h"
#include "platform/storage/preferences.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "services/logging/log_categories.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

const DataConverter::ConvertPack& DataConverter::ConvertPack::Instance() {
    return LoaderUtility::GetConfig<ConvertPack>("Games/Configs/c");
}

// An old number without a row gives nothing, and each caller decides what that means.
std::optional<QString> DataConverter::ConvertPack::NewId(int oldId) const {
    const ConvertPair* pair = GameUtils::FindBy(array, &ConvertPair::oldId, oldId);
    return pair ? std::optional(pair->newId) : std::nullopt;
}

bool DataConverter::HasOldData() {
    return Preferences::Instance().HasKey(GameDefine::KEY_USER_DATA);
}

std::optional<DataConverter> DataConverter::ConvertOldData() {
    DataConverter converter;
    // A converter is handed out only after a successful read, so `ParseData` can't run on default
    // records.
    if (!converter.oldData_.ReadStored()) return std::nullopt;
    return converter;
}

void DataConverter::ParseData(UserDatas& user) const {
    ParsePlayerInfo(user.info);
    ParseSetting(user.setting);
    user.statistics.ParseOldData(oldData_.UserStatistics);
    RestoreCues();
}

void DataConverter::ParsePlayerInfo(UserInfo& info) const {
    const Quindle::UserData& old = oldData_.UserData;
    // The old avatar number becomes its decimal text: 3 turns into "3".
    info.avatar = QString::number(old.avatar);
    info.nickname = old.nickname;
    UserProfile::Instance().AddBooster(LogSource::Game, BoosterType::COIN, old.coin);
}

void DataConverter::ParseSetting(UserSettingData& setting) const {
    const Quindle::UserData& old = oldData_.UserData;
    setting.isMusic = old.isMusic;
    setting.isSound = old.isSound;
    setting.isRate = old.isRate;
    setting.isNoAds = old.isNoAds;
}

void DataConverter::RestoreCues() const {
    const ConvertPack& pack = ConvertPack::Instance();
    QStringList owned;
    for (const Quindle::CueData& cue : oldData_.CueDatas.cues) {
        // A cue that has no new id is left out of the list.
        const auto id = pack.NewId(cue.id);
        if (id && *id != GameDefine::ID_CUE_DEFAULT) owned << *id;  // every player has that one already
    }
    // If the cue in use has no new id, the default cue takes its place, so the player still has
    // one selected.
    const QString inUse = pack.NewId(oldData_.UserData.cueid).value_or(GameDefine::ID_CUE_DEFAULT);
    CueManager::Instance().RestoreCue(owned, inUse);
}
