/*
 * Supplies the parts of a room that need outside lookups: the coin check, challenge reports,
 * translated texts and the shared tables. Each Instance loads its own config asset, while the
 * per-room methods work from the fields of one row.
 */
#include "match/entry/game_room_configs.h"

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "progression/challenges/challenge_datas.h"
#include "shell/core/loader_utility.h"

namespace {

constexpr int kFirstRoomLevel = 100;
constexpr int kFirstTournamentLevel = 200;

}  // namespace

bool GameRoomConfig::IsCanJoinGame() const {
    // The sum comes from the virtual MinMoneyPlaying, so overriding that in a subclass changes
    // this check too.
    return UserProfile::Instance().IsHasBooster(BoosterType::COIN, MinMoneyPlaying());
}

void GameRoomConfig::DoChallenge() const {
    ChallengeDatas::Instance().DoChallengeWinRoom(id);
}

// Replaces only these four fields; values.id is ignored, and name, logId, sprites and expGift keep
// what the table gave them.
void GameRoomConfig::ParseData(const GameRoomData& values) {
    fee = values.fee;
    callPocket = values.callPocket;
    difficulty = values.difficulty;
    box = values.box;
}

QString GameRoomConfig::DisplayName() const {
    return LanguageManager::GetString(Format("ROOM_NAME_{0}", logId), LanguageCategory::Games, name);
}

QString GameRoomConfig::StringCallPocket() const {
    const char* key = "MODE_STANDARD";
    if (callPocket == CallPockets::BlackBallOnly) key = "MODE_8Ball";
    if (callPocket == CallPockets::AllShots) key = "MODE_CallAll";
    return LanguageManager::GetString(key, LanguageCategory::Games);
}

float GameRoomConfig::GetDifficulty() const {
    // A missing bot or a ratio of 0 or less falls back to 100, while a ratio of 35 is returned as
    // it is.
    return difficulty && difficulty->ratio > 0 ? difficulty->ratio : kDefaultRatio;
}

// Shifts ids so that types don't collide: room 3 gives 103 for AI, 203 for Tounament and 3
// otherwise. The ranges stay apart only while ids are below 100.
int GameRoomConfig::GetVostremRoomLevel(GameType gameType, int roomId) {
    if (gameType == GameType::AI) return kFirstRoomLevel + roomId;
    if (gameType == GameType::Tounament) return kFirstTournamentLevel + roomId;
    return roomId;
}

void TournamentRoomConfig::DoChallenge() const {
    ChallengeDatas::Instance().DoChallenegeWinToruanemt(id);
}

const GameRoomConfigs& GameRoomConfigs::Instance() {
    return LoaderUtility::GetConfig<GameRoomConfigs>("Games/Configs/GameRoomConfigs");
}

const TournamentRoomConfigs& TournamentRoomConfigs::Instance() {
    return LoaderUtility::GetConfig<TournamentRoomConfigs>("Games/Configs/TournamentRoomConfigs");
}
