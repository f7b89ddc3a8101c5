/*
 * Builds the root of the save, converts it to and from JSON, and gives the rest of the program
 * access to the loaded one. The constructor creates the held records, and `ReadText` then reads
 * over them.
 */
#include "player_data/save/game_datas.h"

#include "competition/leaderboard/user_event_datas.h"
#include "player_data/record/feature_records.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/challenges/challenge_datas.h"
#include "progression/missions/mission_datas.h"
#include "services/analytics/fire_base_game_data.h"
#include "services/logging/log_behavior.h"
#include "shop/cards/shop_card_datas.h"

GameDatas::GameDatas() {
    record::CreateHeldRecords(*this);
}

// Defined here because deleting the held records needs their complete types, which the header only
// declares.
GameDatas::~GameDatas() = default;

GameDatas& GameDatas::Instance() {
    GameDataManager& manager = GameDataManager::Instance();
    if (manager.IsLoaded()) return *manager.GetGameDatas();
    manager.ReportMissingGame();
    return World::Local<GameDatas>();
}

QByteArray GameDatas::ToText() const {
    return ToJson(*this);
}

ReadResult GameDatas::ReadText(const QByteArray& text) {
    // Cleared first so that a null pointer after the read means the text had no metrics. The check
    // below also runs after a failed read, which keeps the pointer non-null.
    userBehavior.reset();
    const ReadResult read = FromJson(text, *this);
    if (!userBehavior) {
        userBehavior = std::make_unique<UserBehaviorDatas>();
        userBehavior->CreateUser();
    }
    return read;
}
