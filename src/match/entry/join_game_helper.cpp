/*
 * Turns each way of starting a match into a JoinGameData and hands it to the one JoinGame that
 * stores it and loads the scene. Modes without a table room pass through JoinMode, which refills a
 * shared made-up room. Searches against a bot instead carry a callback that calls JoinGame once
 * the search ends. JoinGame takes no coins, so paid paths must charge before it: Rematch and
 * NewGame do so before the search opens, JoinVsBot when its callback runs.
 */
#include "match/entry/join_game_helper.h"

#include "match/entry/find_player_dialogs.h"
#include "match/players/player_profiles.h"
#include "match/rules/match_series.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shop/cosmetics/table_manager.h"
#include "shop/screens/shop_v2_dialog.h"

namespace {

constexpr int kFirstRoomId = 0;
constexpr int kNoSticker = 0;

std::vector<PlayerModel> UserAlone() {
    return {GameUtils::GetMainPlayer()};
}

std::vector<PlayerModel> UserAgainst(const PlayerModel& other) {
    return {GameUtils::GetMainPlayer(), other};
}

std::vector<PlayerModel> TwoLocalPlayers() {
    const auto name = [](const char* key) { return LanguageManager::GetString(key, LanguageCategory::Games); };
    // Neither seat uses the profile of the main player; the ids "1" and "2" keep the two apart.
    return {{"1", name("VSFRIEND_PLAYER_ONE"), "1", 0, false, 0}, {"2", name("VSFRIEND_PLAYER_TWO"), "2", 0, false, 0}};
}

}  // namespace

void JoinGameHelper::JoinGame(JoinGameData data) {
    // Stored before the scene load, so that the match scene finds the new setup through GameData.
    // The result of the previous match is cleared with it.
    gamedata_ = std::move(data);
    isWin = kNoWin;
    TableManager::Instance().GetCurrentTable();
    GameManager::Instance().OnLoadScene(SceneName::SCENE_GAME);
}

void JoinGameHelper::JoinGame(const GameRoomConfig* config, const std::vector<PlayerModel>& players, GameType type) {
    // Without a room the bet is 0. The iterator pair wraps each player in an optional, so every
    // seat built here is filled.
    JoinGame({.betmoney = config ? config->fee : 0,
              .gameType = type,
              .config = config,
              .players = {players.begin(), players.end()},
              .botModel = {}});
}

void JoinGameHelper::JoinGame(const GameRoomConfig* config, const PlayerModel& other, GameType type) {
    JoinGame(config, UserAgainst(other), type);
}

void JoinGameHelper::JoinMode(GameType type, const QString& roomName, const std::vector<PlayerModel>& players,
                              CallPockets callPocket) {
    // The setup keeps only a pointer to its room, so this one has to be a member and not a local.
    // Both fields are written on each call; otherwise the pocket rule of a Champion match would
    // carry over into the next mode. The fee stays at its default of 0, and so does the bet.
    madeUpRoom_.name = roomName;
    madeUpRoom_.callPocket = callPocket;
    JoinGame(&madeUpRoom_, players, type);
}

void JoinGameHelper::JoinFirstGame() {
    const GameRoomConfig* room = GameRoomConfigs::Instance().GetRoomConfigById(kFirstRoomId);
    JoinGame(room, GameUtils::GetRandomUser(), GameType::AI);
    // Has to follow JoinGame, which fills gamedata_. The value is the room's logId, or 0 if the
    // table has no such room.
    maxRoom = gamedata_->VostrelLevelId();
}

void JoinGameHelper::JoinTutorial() {
    JoinMode(GameType::Tutorial, "Tutorial", UserAlone());
}

void JoinGameHelper::JoinChampion(const PlayerModel& other, CallPockets callPocket) {
    JoinMode(GameType::Champion, "Champion", UserAgainst(other), callPocket);
}

void JoinGameHelper::JoinLuckyShot() {
    JoinMode(GameType::LuckyShoot, "Lucky Shot", UserAlone());
    TableManager::Instance().RandomTableWithType(TableType::LuckyShot, kNoSticker);
}

void JoinGameHelper::VsFriend() {
    JoinMode(GameType::VsFriend, "Vs Friend", TwoLocalPlayers());
}

// Only this version, with its random opponent, reports the 9-ball mission; the overload with a
// chosen opponent does not.
void JoinGameHelper::Pool9() {
    Pool9(GameUtils::GetRandomUser());
    ReportProgress(MissionID::PLAY_9BALL);
}

void JoinGameHelper::Pool9(const PlayerModel& opponent) {
    JoinMode(GameType::Pool9, "Pool 9", UserAgainst(opponent));
}

void JoinGameHelper::PoolEvent() {
    JoinMode(GameType::Event, "Pool Event", UserAlone());
}

void JoinGameHelper::PoolSnooker() {
    JoinMode(GameType::Snooker, "Snooker", TwoLocalPlayers());
}

void JoinGameHelper::QuickFire() {
    JoinMode(GameType::QuickFire, "Quick Fire", UserAlone());
}

void JoinGameHelper::JoinGame(const GameRoomConfig& config) {
    ShowSearch(NewBotSearch(config, FindJoinSource::TUTORIALCOMPLETE));
}

// Picks the last room whose fee the balance covers: with fees of 100, 500 and 2000, a balance of
// 700 gives the room at 500. When even the cheapest is too dear, nothing opens.
void JoinGameHelper::JoinVsBot() {
    const GameRoomConfig* room =
        GameRoomConfigs::Instance().GetRoomConfigByMoney(UserDatas::Instance().Balance(BoosterType::COIN));
    if (!room) return;
    OpponentSearch search = NewBotSearch(*room, FindJoinSource::HOME_NEW_GAME);
    // The capture copies the original callback before the assignment replaces it, so the new one
    // can charge first and then enter. If the payment fails, the match is not entered.
    search.callbackJoinGame = {
        this, [room, enter = search.callbackJoinGame] {
            if (UserProfile::Instance().UserBooster(LogSink::JoinGame, BoosterType::COIN, room->fee)) enter();
        }};
    ShowSearch(search);
}

bool JoinGameHelper::Rematch(bool botWon) {
    const GameRoomConfig* room = PayAgain(LogSink::ReplayGame);
    // The fee is already paid here. A setup without a stored bot profile falls back to a search
    // for a new bot.
    if (room) ShowSearch(gamedata_->botModel ? SameBotSearch(*room, botWon) : PaidSearch(*room));
    return room != nullptr;
}

bool JoinGameHelper::NewGame() {
    const GameRoomConfig* room = PayAgain(LogSink::NewGame);
    if (room) ShowSearch(PaidSearch(*room));
    return room != nullptr;
}

// Null has two causes: the setup has no room, which opens nothing, or the fee could not be paid,
// which opens the coin shop.
const GameRoomConfig* JoinGameHelper::PayAgain(const QString& sink) {
    const GameRoomConfig* room = GameConfig();
    if (!room) return nullptr;
    if (room->IsCanJoinGame() && UserProfile::Instance().UserBooster(sink, BoosterType::COIN, room->MinMoneyPlaying()))
        return room;
    ShopV2Dialog::Open(ShopV2TabId::COIN);
    return nullptr;
}

OpponentSearch JoinGameHelper::NewBotSearch(const GameRoomConfig& room, FindJoinSource source) {
    const PlayerModel bot = GameUtils::GetRandomUser();
    // The callback outlives this function, so the local bot is captured by value; the player meets
    // the same bot that the search showed. The room is held by reference and must outlive the
    // search.
    const auto enter = [this, &room, bot] { JoinGame(&room, bot, GameType::AI); };
    return {GameUtils::GetMainPlayer(), bot, room.fee, source, {this, enter}, {}};
}

OpponentSearch JoinGameHelper::PaidSearch(const GameRoomConfig& room) {
    OpponentSearch search = NewBotSearch(room, FindJoinSource::GAME_NEWGAME);
    // The result dialog has closed by then, so a cancelled search would leave the player at a finished table.
    search.callbackCancel = {this, [&room] {
                                 // Gives back the amount that PayAgain took. Both use
                                 // MinMoneyPlaying, and changing one alone would make a cancelled
                                 // search alter the balance.
                                 UserProfile::Instance().AddBooster(LogSource::Game, BoosterType::COIN,
                                                                    room.MinMoneyPlaying());
                                 MatchSeries::Instance().Clear();
                                 GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
                             }};
    return search;
}

// Needs both gamedata_ and its botModel to be set, which Rematch checks. The changes go into a
// copy, so the current setup stays as it is until the callback joins.
OpponentSearch JoinGameHelper::SameBotSearch(const GameRoomConfig& room, bool botWon) {
    JoinGameData rematch = *gamedata_;
    PoolPlayerModel& bot = *rematch.botModel;
    // A bot that cannot cover the bet gets a new random sum: holding 300 against a bet of 500, it
    // is refilled.
    if (bot.money < rematch.betmoney) bot.money = GameUtils::RandomMoneyBot();
    bot.stats = GameUtils::UpdateBotStat(bot.stats, botWon);
    GameUtils::UpdateBotData(bot, botWon, room);

    const PlayerModel user = GameUtils::GetMainPlayer();
    // Rebuilt after the updates, so that the seat holds the bot as just changed.
    rematch.players = {user, bot};
    return {user, bot, room.fee, FindJoinSource::GAME_REMATCH, {this, [this, rematch] { JoinGame(rematch); }}, {}};
}

void JoinGameHelper::ShowSearch(const OpponentSearch& search) {
    GameManager::Instance().OnShowDialog<FindPlayerDialogs>(search);
}
