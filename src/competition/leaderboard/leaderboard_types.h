#pragma once

// Saves and the game API hold these numbers.
enum class Leaderboard { gold = 1, vippoint, winstreak, cues, champion };
enum class LeaderboardTier { none, gold, silver, bronze };
enum class LeaderboardTime { Minute = 1, Day, Week, Month, Custom, Forever };
enum class LeaderboardStatus { Pending = 1, Active, Expired };

/// The ids of the boards that never end. A local board is the world's, asked for with a region.
struct LeadboardIDConfig {
    static constexpr auto WORLD_COIN = "gold";
    static constexpr auto LOCAL_COIN = WORLD_COIN;
    static constexpr auto WORLD_VP = "vippoint";
    static constexpr auto LOCAL_VP = WORLD_VP;
    static constexpr auto WORLD_WINSTREAK = "winstreak";
    static constexpr auto LOCAL_WINSTREAK = WORLD_WINSTREAK;
    static constexpr auto WORLD_EVENTMODE = "cues";
    static constexpr auto LOCAL_EVENTMODE = WORLD_EVENTMODE;
};
