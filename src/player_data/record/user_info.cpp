/*
 * Fills and changes a player's identity: id, avatar, border, country, Facebook account and the
 * new-player mark. Instance gives the player's own, which lives inside UserDatas. The setters and
 * the tutorial and login steps save at once, whereas NewUser, NewBotUser and the non-const
 * CountryCode only change the fields and leave saving to others.
 */
#include "player_data/record/user_info.h"

#include "competition/leaderboard/leaderboard_types.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/device/device.h"
#include "player_data/profile/common_avatar.h"
#include "player_data/profile/user_flag_configs.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "services/analytics/log_game_analytics.h"
#include "services/maker_api/brelin_device_datas.h"

namespace {

constexpr int kFirstSilverLevel = 11;
constexpr int kFirstGoldLevel = 18;

}  // namespace

// Leaves the border at 0, the same one that NewUser gives.
UserInfo::UserInfo(QString id, QString nickname, QString avatar, int level)
    : UserInfo(std::move(id), std::move(nickname), std::move(avatar), 0, level) {}

UserInfo::UserInfo(QString id, QString nickname, QString avatar, int border, int level)
    : id(std::move(id)), nickname(std::move(nickname)), avatar(std::move(avatar)), idBorder(border), Level(level) {}

UserInfo& UserInfo::Instance() {
    return UserDatas::Instance().info;
}

QString UserInfo::CountryCode() const {
    // A stored code wins; the device's is asked for only while none is stored.
    return countryCode.isEmpty() ? BrelinsDatas::BrelinDeviceDatas::Instance().CountryCode() : countryCode;
}

QString UserInfo::CountryCode() {
    // as_const selects the const overload above; without it this function would call itself
    // without end. The result is kept, so later calls no longer ask the device.
    return countryCode = std::as_const(*this).CountryCode();
}

void UserInfo::SetCountryCode(const QString& code) {
    countryCode = code;
    SaveGame();
}

void UserInfo::NewUser() {
    Log::Info("WARNING: is new user = true!");
    isNewUser = true;
    id = Device::Instance().UniqueId();
    // The number drawn is used as an avatar id, which is a text.
    avatar = QString::number(CommonAvatar::GetRandomAvatar());
    idBorder = 0;
}

void UserInfo::NewBotUser() {
    countryCode = UserFlagConfigs::Instance().GetRandomCountryCode();
}

void UserInfo::CompleteTutorial() {
    isNewUser = false;
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_FINAL);
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_DONE);
    SaveGame();
}

void UserInfo::CompleteTutorialButErrorNewUser() {
    // Ends the new-player state alone, without the final tutorial phase or the analytics event
    // that CompleteTutorial adds.
    isNewUser = false;
    SaveGame();
}

void UserInfo::LoginFacebook(const UserFacebookData& data) {
    facebook = {data.id, data.nickname, data.avatar, {}};
    SaveGame();
}

LeaderboardTier UserInfo::GetLeaderboardTier() const {
    // The highest tier is tested first: level 10 is bronze, 11 to 17 are silver, and 18 upwards is
    // gold.
    if (Level >= kFirstGoldLevel) return LeaderboardTier::gold;
    return Level >= kFirstSilverLevel ? LeaderboardTier::silver : LeaderboardTier::bronze;
}
