/*
 * Holds the strings under which the game reports to analytics: event names, parameter names and
 * user properties, each group in a struct without state. They are plain character constants that
 * become a `QString` where they are passed, as in `WheelDialog::Spin`. Reports are grouped by
 * these exact strings, so a changed value starts a new series instead of renaming the old one,
 * while a constant's own name can change freely.
 */
#pragma once

/// The names of the analytics events. The sender fills "{0}" and "{1}" with a count, a level or a shot result.
struct LogAnalyticsEvent {
    // The number becomes part of the name: a count of 3 gives `FIRSTGAME_SHOT_TIMES_3`, an event
    // of its own.
    static constexpr auto FIRSTGAME_SHOT_TIMES = "FIRSTGAME_SHOT_TIMES_{0}";
    // The one pattern here that needs two values, so their order matters.
    static constexpr auto FIRSTGAME_SHOT_TIMES_RESULT = "FIRSTGAME_SHOT_TIMES_RESULT_{0}_{1}";
    static constexpr auto TUTORIAL_STEP_ACCEPTTERM = "TUTORIAL_STEP_ACCEPTTERM";
    static constexpr auto TUTORIAL_STEP_TUTDRAGCUE = "TUTORIAL_STEP_TUTDRAGCUE";
    static constexpr auto TUTORIAL_STEP_TUTPOTTEDBALL = "TUTORIAL_STEP_TUTPOTTEDBALL";
    static constexpr auto TUTORIAL_STEP_DONESCENETUT = "TUTORIAL_STEP_DONESCENETUT";
    static constexpr auto TUTORIAL_STEP_JOINFIRSTGAME = "TUTORIAL_STEP_JOINFIRSTGAME";
    static constexpr auto TUTORIAL_STEP_GAME_TEACHUI = "TUTORIAL_STEP_GAME_TEACHUI";
    static constexpr auto TUTORIAL_STEP_GAME_TEACHBOOSTAIM = "TUTORIAL_STEP_GAME_TEACHBOOSTAIM";
    static constexpr auto TUTORIAL_STEP_BREAKING = "TUTORIAL_STEP_BREAKING";
    static constexpr auto TUTORIAL_STEP_GAME_TEACHTARGETBALL = "TUTORIAL_STEP_GAME_TEACHTARGETBALL";
    static constexpr auto TUTORIAL_STEP_WINFIRSTGAME = "TUTORIAL_STEP_WINFIRSTGAME";
    static constexpr auto TUTORIAL_STEP_TUTBOX = "TUTORIAL_STEP_TUTBOX";
    static constexpr auto TUTORIAL_STEP_TUTFREECARD = "TUTORIAL_STEP_TUTFREECARD";
    static constexpr auto TUTORIAL_STEP_DONE = "TUTORIAL_STEP_DONE";
    static constexpr auto FIRSTGAMERESULT_WIN = "FIRSTGAMERESULT_WIN";
    static constexpr auto FIRSTGAMERESULT_LOSE = "FIRSTGAMERESULT_LOSE";
    static constexpr auto PLAY_GAME = "PLAY_GAME";
    static constexpr auto COMPLETE_GAME = "COMPLETE_GAME";
    // Where `PLAY_GAME` gathers every report under one name, this pattern splits them by number: 5
    // gives `PLAY_GAME_TIMES_5`.
    static constexpr auto PLAY_GAME_TIMES = "PLAY_GAME_TIMES_{0}";
    static constexpr auto COMPLETE_GAME_TIMES = "COMPLETE_GAME_TIMES_{0}";
    static constexpr auto PLAY_TOUR = "PLAY_TOUR";
    static constexpr auto COMPLETE_TOUR = "COMPLETE_TOUR";
    static constexpr auto PLAY_TOUR_TIMES = "PLAY_TOUR_TIMES_{0}";
    static constexpr auto COMPLETE_TOUR_TIMES = "COMPLETE_TOUR_TIMES_{0}";
    static constexpr auto CLICK_UPGRADE_STAT_ITEM = "CLICK_UPGRADE_STAT_ITEM";
    static constexpr auto COMPLETE_UPGRADE_STAT_ITEM = "COMPLETE_UPGRADE_STAT_ITEM";
    static constexpr auto REACH_LEVEL = "REACH_LEVEL_{0}";
    // The sent name lacks the constant's `_ID`: step 7 is reported as `COMPLETE_PASS_STEP_7`.
    static constexpr auto COMPLETE_PASS_STEP_ID = "COMPLETE_PASS_STEP_{0}";
    static constexpr auto WATCH_BONUS_TIMES = "WATCH_BONUS_TIMES_{0}";
    // Reports show this as `WATCH_ADS`, not under the constant's name.
    static constexpr auto VIDEO_REWARD = "WATCH_ADS";
    // The three wheel events tell apart how a spin was paid for. `WheelDialog::Spin` logs them
    // once the prize is drawn, so an offer that was declined or a purchase that failed leaves no
    // trace here.
    static constexpr auto WHELL_SPIN_FREE = "WHELL_SPIN_FREE";
    static constexpr auto WHELL_SPIN_ADS = "WHELL_SPIN_ADS";
    static constexpr auto WHELL_SPIN_IAP = "WHELL_SPIN_IAP";
};

/// The names of the events' parameters.
struct LogParams {
    static constexpr auto ROOM_ID = "ROOM_ID";
    static constexpr auto SHOP_ITEM_ID = "SHOP_ITEM_ID";
    static constexpr auto CUE_ITEM_ID = "CUE_ITEM_ID";
    static constexpr auto BAG_TYPE = "BAG_TYPE";
    // The only key here whose string differs from its constant, by the added `_ID`.
    static constexpr auto BATTLEPASS = "BATTLEPASS_ID";
    static constexpr auto SHOT_RESULT = "SHOT_RESULT";
};

/// The names of the user properties.
struct LogPropertyEvent {
    // Setting a property again replaces the user's earlier value, whereas logging an event adds
    // another record.
    static constexpr auto TotalDayaSinceInstal = "total_days_since_install";
    static constexpr auto CurrentFBConnected = "current_facebook_connected";
    static constexpr auto TotalSessionsStarted = "total_sessions_started";
    static constexpr auto TotalMatchesStarted = "total_matches_started";
    static constexpr auto TotalMatchesCompleted = "total_matches_completed";
    static constexpr auto TotalItemCollected = "total_item_collected";
    static constexpr auto TotalItemUpgrade = "total_item_upgrade";
    // Differs from the string above only by its ending, so the two are easily swapped.
    static constexpr auto TotalItemUpgradeEvent = "total_item_upgrade_events";
    // The string speaks of item types, which the constant's name does not show.
    static constexpr auto TotalItemUnlocked = "total_itemtype_unlocked";
    static constexpr auto CurrentPlayerLevel = "current_player_level";
    static constexpr auto CurrentTrophies = "current_trophy_count";
    static constexpr auto CurrentMaxRoom = "current_max_room";
    static constexpr auto CurrentPlayRoom = "current_play_room";
    // Constants that begin with `Max` are sent as `highest_...`; search the reports for that word.
    static constexpr auto MaxTrophyAchieve = "highest_trophy_count_achieved";
    static constexpr auto CurrentPlayerWinRate = "current_player_winrate";
    // Sent exactly as the constant is written, without the underscores that the other properties
    // have.
    static constexpr auto CurrentPlayerTourWinRate = "CurrentPlayerTourWinRate";
    // Capitals count: `total_iap_spend` would be a different property.
    static constexpr auto TotalIAPSpend = "total_IAP_spend";
    static constexpr auto AvgPurchasePrice = "avg_purchase_price";
    static constexpr auto MaxPurchasePrice = "highest_purchase_price";
    static constexpr auto LastTransaction = "last_transactions";
    static constexpr auto TotalTransaction = "total_transactions";
    static constexpr auto TotalGemSpend = "total_gem_spend";
    static constexpr auto AvgGemPrice = "avg_gem_price";
    static constexpr auto MaxGemPrice = "highest_gem_price";
    static constexpr auto LastGemTransaction = "last_gem_transactions";
    static constexpr auto TotalGemTransaction = "total_gem_transactions";
    static constexpr auto TotalRewardAdsWatch = "total_reward_ads_watch";
    static constexpr auto LastRewardAdsWatch = "last_ads_watch";
    static constexpr auto AvgAdsPerDay = "avg_Ads_perday";
    static constexpr auto CurrentGold = "current_wallet_gold";
    static constexpr auto CurrentGem = "current_wallet_gems";
};
