#pragma once

#include <optional>
#include <vector>

#include "match/entry/game_room_configs.h"
#include "match/players/pool_player_model.h"
#include "services/logging/log_manager.h"

/// The setup of a match: the one record that crosses from the menus into the match scene.
struct JoinGameData {
    qint64 betmoney = 0;
    GameType gameType = GameType::None;
    /// Null for a match without a room.
    const GameRoomConfig* config = nullptr;
    /// In seat order. The match scene gives an empty seat to a random bot.
    std::vector<std::optional<PlayerModel>> players;
    /// The opponent's made-up profile, kept so that a rematch meets the same bot.
    std::optional<PoolPlayerModel> botModel;

    /// Null when there is no room, or it is no T.
    template <class T = GameRoomConfig>
    const T* GameConfig() const {
        return dynamic_cast<const T*>(config);
    }

    int VostrelLevelId() const { return config ? config->logId : 0; }
    LevelDifficulty VostrelLevelDifficulty() const;
};
