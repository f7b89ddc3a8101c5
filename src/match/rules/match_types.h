#pragma once

#include "table/balls/ball_type.h"
#include "table/pockets/pocket_indexes.h"

// The enumerations that the rules share with the table, the menus and the configuration tables.

/// Decides which rule and HUD the match scene builds.
enum class GameType {
    None = 0,
    QuickFire = 1,
    Mission = 2,
    Tutorial = 3,
    LuckyShoot = 4,
    Standard = 5,
    AI = 6,
    Multiple = 7,
    Tounament = 8,
    VsFriend = 9,
    Pool9 = 10,
    Event = 11,
    Snooker = 12,
    Champion = 13,
    TEST = 99,
};

/// The state of the match as a whole.
enum class GameState { WAITING, PLAYING, PAUSING, ENDING };

/// The state of the table, which the balls, the cue and the controls follow.
enum class GlobalState { NONE = 1, ROLLING = 2, DRAG_WHITEBALL = 4, IDLE = 8, GAMEOVER = 16 };

/// Which shots of a room must name their pocket.
enum class CallPockets { None, BlackBallOnly, AllShots };

inline constexpr int kBlackBall = 8;
