#pragma once

#include "player_data/level/user_level_data.h"
#include "player_data/record/user_info.h"
#include "player_data/record/user_settings.h"
#include "player_data/statistics/user_statistics.h"

class CueDatas;
struct TableDatas;
struct UserAvatarData;
struct UserBorderData;
class UserDailyRewardData;
struct UserEventMode;
struct UserGame777Data;
struct UserGiftData;
struct UserLuckyShot;
struct UserModeEventData;
struct UserPackageOffer;
struct UserVIPData;
class UserWheelLucky;
struct VideoBonusData;

/// The player's record: identity, balances, settings, and one record for each feature. Those of other subsystems are
/// held by pointer, never null, so that this header does not depend on them.
///
/// Features change balances through `UserProfile`, which also logs the change and tells the screens.
struct UserDatas {
    UserDatas();
    ~UserDatas();

    UserInfo info;
    RecordList<BoosterCommodity> boosters;
    UserSettingData setting;
    std::unique_ptr<UserDailyRewardData> dailyReward;
    std::unique_ptr<UserGame777Data> game777;
    std::unique_ptr<UserWheelLucky> wheelLucky;
    std::unique_ptr<UserEventMode> eventMode;
    std::unique_ptr<UserLuckyShot> luckyShot;
    std::unique_ptr<UserModeEventData> eventsModeData;
    UserBonusVideoData videoBonus;
    UserBonusOffline bonusOffline;
    std::unique_ptr<UserGiftData> gift;
    std::unique_ptr<UserAvatarData> avatarData;
    std::unique_ptr<UserBorderData> borderData;
    UserLevelData levelData;
    UserLanguageData language;
    std::unique_ptr<UserPackageOffer> packageOffer;
    std::unique_ptr<UserVIPData> vipData;
    std::unique_ptr<VideoBonusData> videoBonusData;
    std::unique_ptr<CueDatas> cueDatas;
    std::unique_ptr<TableDatas> tableDatas;
    UserStatistics statistics;
    UserRestoreData restoreData;
    RECORD(info, boosters, setting, dailyReward, game777, wheelLucky, eventMode, luckyShot, eventsModeData, videoBonus,
           bonusOffline, gift, avatarData, borderData, levelData, language, packageOffer, vipData, videoBonusData,
           cueDatas, tableDatas, statistics, restoreData)

    static UserDatas& Instance();

    QString UserID() const { return info.id; }

    void ParseDataFirstTime();
    void ParseDataNotFirstTime();
    /// Hands out what every player starts with.
    void NewUser();
    /// Whether the last login was on another local date. True only until `OpenGame` has recorded today's.
    bool IsNewDay() const;
    void OpenGame();

    /// The amount held; 0 for a kind without a row.
    qint64 Balance(BoosterType type) const;
    bool IsHasBooster(BoosterType type) const { return GetBoosterCommodity(type) != nullptr; }
    bool IsHasBooster(BoosterType type, qint64 value) const;
    /// Null for a kind without a row.
    BoosterCommodity* GetBoosterCommodity(BoosterType type) const;

    // Each of these saves and returns the row, or changes nothing and returns null.
    /// Opens a row for a kind that has none.
    BoosterCommodity* AddBooster(BoosterType type, qint64 value);
    BoosterCommodity* SetValueCommodiy(BoosterType type, qint64 value);
    BoosterCommodity* AddValueCommodiy(BoosterType type, qint64 value);
    BoosterCommodity* UseValueCommodiy(BoosterType type, qint64 value);

    /// A purchase turns the interstitials and the banner off.
    void BuyIAP();
    void SaveData();

private:
    void StartNewDay();
    void RepairRows();
    /// Enters the avatar on show as owned, as the first run does with the one it picks.
    void OwnWornAvatar();
};
