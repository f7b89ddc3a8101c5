/*
 * Gives access to the records of settings, language, redeemed codes and bonuses that live inside
 * the loaded save. Each `Instance` returns a reference to a member of `UserDatas`, so no record
 * here has a copy of its own. A method sets its fields before it calls `SaveGame`, because that
 * call writes out the game as it stands at that moment.
 */
#include "player_data/record/user_settings.h"

#include <algorithm>

#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"

UserSettingData& UserSettingData::Instance() {
    return UserDatas::Instance().setting;
}

void UserSettingData::Rate() {
    isRate = true;
    SaveGame();
}

void UserSettingData::ChangeMuteChat() {
    isMuteChat = !isMuteChat;
    SaveGame();
}

void UserSettingData::ChangeClickToAim(bool isOn) {
    isTapToBall = isOn;
    SaveGame();
}

UserLanguageData& UserLanguageData::Instance() {
    return UserDatas::Instance().language;
}

void UserLanguageData::ChangeLanguage(LanguageDefine language) {
    Language = language;
    SaveGame();
}

UserRestoreData& UserRestoreData::Instance() {
    return UserDatas::Instance().restoreData;
}

void UserRestoreData::RestoreSuccess(int id) {
    usedRestoreID.push_back(id);
    SaveGame();
}

// Valid means not yet redeemed: with 4 and 9 in the list, 9 is refused and 5 passes.
bool UserRestoreData::IsRestoreIDValid(int id) const {
    return std::ranges::count(usedRestoreID, id) == 0;
}

UserBonusOffline& UserBonusOffline::Instance() {
    return UserDatas::Instance().bonusOffline;
}

void UserBonusOffline::ShowBonus() {
    isShowBonus = isCollect = true;
    SaveGame();
}

void UserBonusOffline::CollectBonus() {
    isShowBonus = isCollect = false;
    SaveGame();
}

UserBonusVideoData& UserBonusVideoData::Instance() {
    return UserDatas::Instance().videoBonus;
}

void UserBonusVideoData::RewardBonus() {
    // Raises the amount from 500 to 700 on the first call, so `GetBonusMoney` read afterwards
    // gives the next reward.
    booster.Add(NEXT_BONUS_MONEY);
    SaveGame();
}
