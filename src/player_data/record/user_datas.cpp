/*
 * Carries the player's record through its life: creating the feature records, repairing a loaded
 * save, stocking a new player and doing the work due when the game opens. Balances are rows in
 * `boosters`; AddBooster opens a row and refuses a second of the same kind, while setting, adding
 * and using need one that exists. Instance reaches the record through GameDatas, which must hold
 * one by then.
 */
#include "player_data/record/user_datas.h"

#include "cues/collection/cue_manager.h"
#include "platform/device/device.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/common_avatar.h"
#include "player_data/record/feature_records.h"
#include "player_data/save/game_data_manager.h"
#include "progression/missions/mission_id.h"
#include "shell/core/game_define.h"

namespace {

LanguageDefine FirstLanguage() {
    const QString system = Device::Instance().SystemLanguage();
    if (system == "Arabic") return LanguageDefine::Arabic;
    if (system == "Indonesian") return LanguageDefine::Indonesian;
    if (system == "Portuguese") return LanguageDefine::Portuguese;
    if (system == "Vietnamese") return LanguageDefine::Vietnamese;
    // A system language other than these four starts the player in English.
    return LanguageDefine::English;
}

}  // namespace

UserDatas::UserDatas() {
    record::CreateHeldRecords(*this);
}

// Defined here, where feature_records.h completes the types, because a unique_ptr cannot delete a
// type that is only declared.
UserDatas::~UserDatas() = default;

UserDatas& UserDatas::Instance() {
    return *GameDatas::Instance().userDatas;
}

void UserDatas::ParseDataFirstTime() {
    cueDatas->ParseDataFirstTime();
}

void UserDatas::ParseDataNotFirstTime() {
    levelData.Repair();
    cueDatas->ParseDatasNotFirstTime();
}

void UserDatas::NewUser() {
    using enum BoosterType;
    // Comes first, since it picks the avatar and border that are entered as owned further down.
    info.NewUser();
    AddBooster(COIN, GameDefine::COIN_DEFAULT);
    AddBooster(CASH, GameDefine::CASH_DEFAULT);
    // Rows are opened at 0 because AddValueCommodiy credits only a kind that already has one.
    for (const BoosterType type : {BOX_NOMAL, BOX_RARE, BOX_LEGENDARY, VIDEO, VIP_POINTS}) AddBooster(type, 0);
    dailyReward->NewUser();
    CueManager::Instance().NewUser();
    OwnWornAvatar();
    borderData->AddBorder(info.idBorder);
    tableDatas->CreateNewData();
    videoBonusData->CreateNewData();
    language.Language = FirstLanguage();
}

bool UserDatas::IsNewDay() const {
    return dailyReward->IsNewDay();
}

void UserDatas::OpenGame() {
    levelData.ValidateExpWhenUpdateApp();
    // Prizes drawn before the last run ended abruptly belong to the day they were drawn.
    wheelLucky->PayPrizeDue();
    game777->PayWinDue();
    // Asked before dailyReward->OpenGame records today's login, after which the answer would be
    // false.
    if (IsNewDay()) StartNewDay();
    dailyReward->OpenGame();
    videoBonusData->OpenGame();
    wheelLucky->ValidateRewardWhenUpdate();
    borderData->OpenGame();
    tableDatas->OpenGame();
    // A save without its owned avatars would leave the player wearing one they do not own.
    if (avatarData->boughtAvatar.empty()) OwnWornAvatar();
    RepairRows();
}

void UserDatas::OwnWornAvatar() {
    // For an id that the catalogue lacks, the look-up returns the first avatar, and that one is
    // entered.
    avatarData->AddNewAvatar(CommonAvatar::Instance().GetAvatarItemById(info.avatar));
}

void UserDatas::StartNewDay() {
    luckyShot->ClearNextDay();
    eventsModeData->ClearNextDay();
    wheelLucky->NewDay();
    packageOffer->NewDay();
}

// Runs each time the game opens. AddBooster leaves an existing row alone, so a player with 300
// coins keeps 300, and only one without the row receives the default.
void UserDatas::RepairRows() {
    using enum BoosterType;
    // Without its row, a balance could never grow again.
    AddBooster(COIN, GameDefine::COIN_DEFAULT);
    AddBooster(CASH, GameDefine::CASH_DEFAULT);
    for (const BoosterType type : {BOX_OTHER_1, BOX_OTHER_2, BOX_OTHER_3}) AddBooster(type, 0);
    // Comes after the CASH row is sure to exist; a balance below zero is lifted to 0.
    if (Balance(CASH) < 0) SetValueCommodiy(CASH, 0);
}

qint64 UserDatas::Balance(BoosterType type) const {
    const BoosterCommodity* row = GetBoosterCommodity(type);
    return row ? row->value : 0;
}

bool UserDatas::IsHasBooster(BoosterType type, qint64 value) const {
    // A row has to exist, so even a value of 0 fails for a kind without one.
    return std::ranges::any_of(boosters, [&](const auto& row) { return row->type == type && row->value >= value; });
}

BoosterCommodity* UserDatas::GetBoosterCommodity(BoosterType type) const {
    const auto found = std::ranges::find(boosters, type, &BoosterCommodity::type);
    // The row is allocated apart from the list, which keeps owning it, so the pointer stays valid
    // when more rows are added.
    return found == boosters.end() ? nullptr : found->get();
}

BoosterCommodity* UserDatas::AddBooster(BoosterType type, qint64 value) {
    // This overload asks only whether the row exists, so a kind with a balance of 0 is refused
    // too.
    if (IsHasBooster(type)) return nullptr;
    boosters.push_back(std::make_shared<BoosterCommodity>(BoosterCommodity{type, value}));
    SaveData();
    return boosters.back().get();
}

BoosterCommodity* UserDatas::SetValueCommodiy(BoosterType type, qint64 value) {
    BoosterCommodity* row = GetBoosterCommodity(type);
    if (!row) return nullptr;
    row->Set(value);
    SaveData();
    return row;
}

BoosterCommodity* UserDatas::AddValueCommodiy(BoosterType type, qint64 value) {
    BoosterCommodity* row = GetBoosterCommodity(type);
    if (!row) return nullptr;
    row->Add(value);
    SaveData();
    // Coins count as earned only on this path; opening a row or setting its value reports nothing
    // to the missions.
    if (type == BoosterType::COIN) ReportProgress(MissionID::EARN_COIN, value);
    return row;
}

BoosterCommodity* UserDatas::UseValueCommodiy(BoosterType type, qint64 value) {
    for (const auto& row : boosters) {
        // Use is tried only on a row of the right kind, and one that refuses is passed over. If
        // none accepts, nothing is saved.
        if (row->type != type || !row->Use(value)) continue;
        SaveData();
        return row.get();
    }
    return nullptr;
}

void UserDatas::BuyIAP() {
    setting.isNoAds = true;
    SaveData();
}

void UserDatas::SaveData() {
    SaveGame();
}
