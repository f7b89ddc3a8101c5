#pragma once

#include "match/players/player_model.h"
#include "platform/engine/callback.h"

/// Where a search was started, which decides whether it spins and whether it can be cancelled.
enum class FindJoinSource { NONE = -1, HOME_NEW_GAME = 0, GAME_REMATCH = 1, GAME_NEWGAME = 2, TUTORIALCOMPLETE = 100 };

/// What the opponent-search screen shows, and what follows it.
struct OpponentSearch {
    PlayerModel main;
    PlayerModel other;
    qint64 bet = 0;
    FindJoinSource source = FindJoinSource::NONE;
    Callback<> callbackJoinGame;
    Callback<> callbackCancel;
};
