#pragma once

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

enum class BallType {
    WHITE = 0,
    SOLID = 7,
    BLACK = 8,
    STRIPE = 15,
    REDCUSTOM = 20,
    BLUECUSTOM = 30,
    YELLOWCUSTOM = 40,
    BOMB = 70,
    ABSORB = 71,
    SINGULARITY = 72,
    JIANGYOU = 73,
    DEMON = 74,
    LUCKY = 75,
    NONE = 99,
};

enum class PocketIndexes {
    None = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 4,
    BottomLeft = 8,
    BottomCenter = 16,
    BottomRight = 32,
};

/// Which shots of a room must name their pocket.
enum class CallPockets { None, BlackBallOnly, AllShots };
