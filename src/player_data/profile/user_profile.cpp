/*
 * Changes balances and profile fields in the player's record and carries the news outwards. For a
 * balance, UserDatas alters and saves the row, then the movement is logged and the listeners of
 * that kind are called; a null row stops this before anything is logged or announced. Profile
 * changes store the field, save, and send listeners the value read back through
 * GetValueInfoByType. Update polls the network and announces only a change of state.
 */
#include "player_data/profile/user_profile.h"

#include <cmath>

#include "match/entry/join_game_helper.h"
#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "platform/storage/settings.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "services/logging/c_logger.h"
#include "services/logging/log_manager.h"
#include "services/social/play_service_helper.h"
#include "shell/core/game_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

void LogFlow(LogFlowType flow, const QString& itemType, qint64 amount, qint64 before, const BoosterCommodity& after) {
    using GameUtils::ConvertLongToInt;
    LogManager::LogResource(flow, itemType, ToText(after.type), BoosterCommodity::CurrencyType(after.type),
                            ConvertLongToInt(amount), JoinGameHelper::Instance().maxRoom, ConvertLongToInt(before),
                            ConvertLongToInt(after.value));
}

bool IsHiddenNickname(const QString& nickname) {
    // An empty nickname does not match, even if the setting holds an empty text.
    return !nickname.isEmpty() && nickname == Settings::Text("hiddenNickname");
}

}  // namespace

const BoosterCommodity* UserProfile::AddBooster(const QString& itemType, const BoosterCommodity& booster) {
    const auto [type, amount] = booster;  // a copy, since a listener may change what the caller passed
    UserDatas& user = UserDatas::Instance();
    // Read first, since the row returned below already holds the new amount.
    const qint64 before = user.Balance(type);
    const BoosterCommodity* row = user.AddValueCommodiy(type, amount);
    if (!row) return nullptr;
    // Logged before the listeners run, because one of them may change the same row again.
    LogFlow(LogFlowType::Source, itemType, amount, before, *row);
    ChangeBoosterValue(type, row->value);
    return row;
}

const BoosterCommodity* UserProfile::AddBooster(const QString& itemType, BoosterType type, qint64 value,
                                                AddBoosterSource source) {
    const BoosterCommodity* row = AddBooster(itemType, {type, value});
    // Bought boosters post no scores, while the default NONE posts just as WIN does. TopWin gets
    // the amount granted and TopCurrent the balance that results.
    if (row && source != AddBoosterSource::BUY) {
        PlayServiceHelper::PostScore(PlayServiceHelper::ScoreType::TopWin, value);
        PlayServiceHelper::PostScore(PlayServiceHelper::ScoreType::TopCurrent, row->value);
    }
    return row;
}

bool UserProfile::UserBooster(const QString& itemType, BoosterType type, qint64 value) {
    UserDatas& user = UserDatas::Instance();
    const qint64 before = user.Balance(type);
    // The check and the spending are one step: null means that no row could cover the value, and
    // the balance is as it was.
    const BoosterCommodity* row = user.UseValueCommodiy(type, value);
    if (!row) return false;
    LogFlow(LogFlowType::Sink, itemType, value, before, *row);
    ChangeBoosterValue(type, row->value);
    ReportProgress(MissionID::USE_COIN, value);
    if (type == BoosterType::CASH) UserBehaviorDatas::Instance().UseGem(value);
    return true;
}

bool UserProfile::IsHasBooster(BoosterType type, qint64 value) const {
    return UserDatas::Instance().IsHasBooster(type, value);
}

bool UserProfile::IsHasBoosters(const std::vector<BoosterCommodity>& boosters) const {
    // Each entry is held against the whole balance by itself, so entries of the same kind are not
    // added up. An empty list gives true.
    return std::ranges::all_of(boosters, [this](const auto& price) { return IsHasBooster(price.type, price.value); });
}

void UserProfile::AddCallbackBooster(BoosterType type, const Callback<qint64>& listener) {
    boostes_[type].Add(listener);
    const BoosterCommodity* row = UserDatas::Instance().GetBoosterCommodity(type);
    ChangeBoosterValue(type, row ? row->value : -1);
}

void UserProfile::AllChangeValue() {
    // The loop walks a copy of the list, so a listener that opens a new row cannot upset it. The
    // copy shares the rows themselves, so a value changed meanwhile is still read fresh.
    for (const auto& row : std::vector(UserDatas::Instance().boosters)) ChangeBoosterValue(row->type, row->value);
}

void UserProfile::AddCallbackInfo(UserTypeInfo type, const Callback<QVariant>& listener) {
    infos_[type].Add(listener);
    listener(GetValueInfoByType(type));
}

QVariant UserProfile::GetValueInfoByType(UserTypeInfo type) const {
    const UserDatas& user = UserDatas::Instance();
    switch (type) {
        case UserTypeInfo::NICKNAME: return user.info.nickname;
        case UserTypeInfo::AVATAR: return user.info.avatar;
        case UserTypeInfo::LEVEL: return user.levelData.currentLevel;
        case UserTypeInfo::BORDER: return user.info.idBorder;
        // CUP has no value in the record, so its listeners get the empty string below.
        case UserTypeInfo::CUP: break;
    }
    return QString();
}

void UserProfile::ChangeNickname(const QString& nickname) {
    UserInfo::Instance().nickname = nickname;
    CountChange(UserTypeInfo::NICKNAME, MissionID::CHANGE_NICKNAME);
    if (IsHiddenNickname(nickname)) CLogger::RegisterCrossThreadLog(&GameManager::Instance());
}

void UserProfile::ChangeAvatar(const QString& avatar) {
    UserInfo::Instance().avatar = avatar;
    CountChange(UserTypeInfo::AVATAR, MissionID::CHANGE_AVATAR);
}

void UserProfile::ChangeBorder(int id) {
    UserInfo::Instance().idBorder = id;
    // A border counts towards no mission, so this saves and announces without CountChange.
    SaveGame();
    ChangeInfoValue(UserTypeInfo::BORDER);
}

void UserProfile::CountChange(UserTypeInfo type, int missionId) {
    // The step is counted before the save, and the notice is checked last, when the listeners have
    // already heard the new value.
    MissionDatas::Instance().DoStep(missionId, 1);
    SaveGame();
    ChangeInfoValue(type);
    MissionDatas::Instance().CheckShowNotify();
}

void UserProfile::AddCallbackNetwork(const Callback<bool>& listener) {
    callbackNetWorks_.Add(listener);
    // The stored state is false until the first Update, so an early listener hears false and is
    // called again once the network proves reachable.
    listener(network_);
}

void UserProfile::Update() {
    const bool reachable = Device::Instance().IsNetworkReachable();
    // The exchange stores the new state before the listeners run, so one that asks IsNetwork gets
    // the same answer as its argument.
    if (std::exchange(network_, reachable) != reachable) callbackNetWorks_(reachable);
}

qint64 UserProfile::Current_Day_Gain_Active() {
    // Zero marks a figure not yet worked out; level 1 already gives 503, so a computed one is not
    // mistaken for it. Levels gained later in the run leave the figure alone.
    if (currentDayGain_ == 0) currentDayGain_ = GetGainValueByLevel(UserLevelData::Instance().currentLevel);
    return currentDayGain_;
}

qint64 UserProfile::GetGainValueByLevel(int level) {
    if (level < 1) Log::Error("Error Day Login");
    // Levels below 1 are counted as 1, because the logarithm of 0 is not finite.
    const float growth = std::pow(float(std::max(level, 1)), 1.2f) * 1.76f;
    // The gain grows with the logarithm of the level: level 1 gives 503 and level 10 gives 2963,
    // so ten times the level adds about 2460. The fraction is dropped.
    return qint64(double(std::log10(growth)) * 2050);
}
