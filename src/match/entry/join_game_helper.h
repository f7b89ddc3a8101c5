#pragma once

#include "match/entry/join_game_data.h"
#include "match/entry/opponent_search.h"
#include "shell/core/mono_singleton.h"

/// The way into every match: builds its setup, keeps it across the scene change and loads the match scene.
class JoinGameHelper : public MonoSingleton<JoinGameHelper> {
public:
    /// The values of `isWin`.
    static constexpr int kNoWin = -1;
    static constexpr int kRoomWon = 0;
    static constexpr int kTournamentWon = 1;

    /// The log id of the last room entered: the level of the resource, ad and purchase logs.
    int maxRoom = 0;
    /// How the last match ended, for the home screen's pop-ups.
    int isWin = kNoWin;

    /// The current setup; null before the first match.
    JoinGameData* GameData() { return gamedata_ ? &*gamedata_ : nullptr; }
    /// Its room; null when there is none, or it is no T.
    template <class T = GameRoomConfig>
    const T* GameConfig() const {
        return gamedata_ ? gamedata_->GameConfig<T>() : nullptr;
    }

    // These take no fee. A room must outlive the match, as those of the tables do.

    void JoinGame(JoinGameData data);
    void JoinGame(const GameRoomConfig* config, const std::vector<PlayerModel>& players, GameType type);
    /// The user against `other`.
    void JoinGame(const GameRoomConfig* config, const PlayerModel& other, GameType type);
    /// A room match against a random bot, after a search.
    void JoinGame(const GameRoomConfig& config);
    /// The guided match.
    void JoinFirstGame();
    void JoinTutorial();
    void JoinChampion(const PlayerModel& other, CallPockets callPocket);
    void JoinLuckyShot();
    void VsFriend();
    /// Against a random bot.
    void Pool9();
    void Pool9(const PlayerModel& opponent);
    void PoolEvent();
    void PoolSnooker();
    void QuickFire();

    /// Searches in the dearest room that the user can afford, and takes its fee when the opponent is found.
    void JoinVsBot();
    /// Pays for another match in the same room, against the same bot. False, with the shop open, when coins are short.
    bool Rematch(bool botWon);
    /// The same, against a new bot. Cancelling the search returns the fee.
    bool NewGame();

private:
    void JoinMode(GameType type, const QString& roomName, const std::vector<PlayerModel>& players,
                  CallPockets callPocket = CallPockets::None);
    /// The room of the current setup once its fee is paid; null when it cannot be.
    const GameRoomConfig* PayAgain(const QString& sink);
    /// A search that ends in a room match against a random bot.
    OpponentSearch NewBotSearch(const GameRoomConfig& room, FindJoinSource source);
    /// The same, once the fee has been paid.
    OpponentSearch PaidSearch(const GameRoomConfig& room);
    OpponentSearch SameBotSearch(const GameRoomConfig& room, bool botWon);
    static void ShowSearch(const OpponentSearch& search);

    std::optional<JoinGameData> gamedata_;
    GameRoomConfig madeUpRoom_;
};
