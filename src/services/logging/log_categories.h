/*
 * Fixes the texts that name where currency came from and where it went. They are passed to
 * LogManager::LogResource as its itemType, which sends them unchanged to the maker's API and in
 * lower case to the event socket, so "Daily_Reward" arrives there as "daily_reward". Changing a
 * text changes the category that both receivers see.
 */
#pragma once

/// Where an amount of currency came from, as the resource logs name it.
struct LogSource {
    static constexpr auto Daily = "Daily_Reward";
    static constexpr auto Achievement = "Achievement";
    static constexpr auto VideoBonus = "Video_Bonus";
    static constexpr auto LevelUp = "Level_Up";
    static constexpr auto Mission = "Mission";
    static constexpr auto Package = "Package";
    static constexpr auto Shop = "Shop";
    // LogSink::Tournament has the same text, so the flow type sent beside it is what tells income
    // from spending.
    static constexpr auto Tournament = "Tournament";
    static constexpr auto Tournament_Double = "Tournament_Double";
    static constexpr auto Wheel = "Lucky_Wheel";
    static constexpr auto Slot = "Slot_777";
    static constexpr auto Game = "Game";
    static constexpr auto Game_Double = "Game_Double";
    static constexpr auto Game_Event = "Game_Event";
    static constexpr auto Tutorial = "Tutorial";
    static constexpr auto Lucky_Shot = "Lucky_Shot";
    static constexpr auto Redeem = "Redeem";
    // The text and not the member's name is what gets reported: Gift goes out as "Box", and Like
    // below as "Fanpage".
    static constexpr auto Gift = "Box";
    static constexpr auto Like = "Fanpage";
    static constexpr auto Facebook = "LoginFacebook";
    static constexpr auto Offline = "Offline";
};

/// What an amount of currency was spent on, as the resource logs name it.
struct LogSink {
    static constexpr auto ReplayGame = "ReplayGame";
    static constexpr auto NewGame = "NewGame";
    static constexpr auto JoinGame = "JoinGame";
    static constexpr auto Tournament = "Tournament";
    static constexpr auto Champion = "Champion";
    static constexpr auto BuyCash = "Shop_BuyCash";
    static constexpr auto BuyCue = "BuyCue";
    static constexpr auto UpgradeCue = "UpgradeCue";
    static constexpr auto BuyCard = "Shop_BuyCard";
    static constexpr auto BuyBox = "Shop_BuyBox";
    static constexpr auto OpenBox = "Open_Box";
    static constexpr auto BuyCustom = "ByCustom";
};
