/*
 * Holds the strings passed as `where` to the calls of `AdsManager`, one set for interstitials and
 * one for rewarded videos. From there they travel unchanged to the ad log, so a changed text
 * splits a placement's records in two. No text occurs twice across the two sets, though some begin
 * alike.
 */
#pragma once

/// Where an interstitial is shown, as the ad logs name it.
struct AdsInterstitialLocal {
    static constexpr auto IN_GAME = "In_Game";
    static constexpr auto LUCKY_SHOT = "Lucky_Shot";
    static constexpr auto HOME_SCENE = "Home_Scene";
    static constexpr auto OPEN_BOX = "Open_Box";
    // Also the start of two video texts below, so a report must compare whole texts:
    // `Daily_Reward` is not `Daily_Reward_Double`.
    static constexpr auto DAILY_REWARD = "Daily_Reward";
    static constexpr auto DEAL_DIALOG = "Deal_Dialog";
    static constexpr auto LEVEL_UP = "Level_Up";
    static constexpr auto MISSION = "Mission";
    static constexpr auto ACHIEVEMENT = "Achievement";
    static constexpr auto LUCKY_WHEEL = "Lucky_Wheel";
};

/// What a rewarded video is watched for, as the ad logs name it.
struct AdsVideoLocal {
    // The text puts the feature first and the action last, which keeps a feature's entries
    // together when sorted.
    static constexpr auto DOUBLE_DAILY_REWARD = "Daily_Reward_Double";
    static constexpr auto CLAIM_MISS_DAILY_REWARD = "Daily_Reward_Claim_Miss";
    static constexpr auto VIDEO_BONUS = "Video_Bonus";
    static constexpr auto VIDEO_FREE_COIN = "Video_Free_Coin";
    static constexpr auto DOUBLE_LEVEL_UP = "Level_Up_Double";
    static constexpr auto LUCKY_SHOT_TRY_AGAIN = "Lucky_Shot_Try_Free";
    static constexpr auto LUCKY_SHOT_TRY_AFTER_SHOT_SUCCESS = "Lucky_Shot_After_Shot_Success";
    static constexpr auto LUCKY_SHOW_TRY_AFTER_SHOW_FAIL = "Lucky_Shot_After_Shot_Fail";
    static constexpr auto MISSION_WATCH_VIDEO = "Mission_Watch_Video";
    static constexpr auto MISSION_DO_MISSION = "Mission_Do_Mission";
    static constexpr auto MISSION_CHANGE_MISSION = "Mission_Change_Mission";
    static constexpr auto BOX_TAKE_ITEM = "Box_Take_Item";
    static constexpr auto BOX_DOUBLE_COIN = "Box_Double_Coin";
    static constexpr auto TRY_CUE = "Try_Cue";
    // Passed by `ShopCardV2Item::OnClickWatch`, where an earned reward takes the card.
    static constexpr auto SHOP_FREE_CARD = "Shop_Free_Card";
    static constexpr auto SHOP_BUY_AVATAR = "Shop_Buy_Avatar";
    static constexpr auto SHOP_FREE_COIN = "Shop_Free_Coin";
    static constexpr auto WHEEL_SPIN = "Wheel_Spin";
    static constexpr auto SLOT_FREE_SPIN = "Slot_Free_Spin";
    static constexpr auto TOURNAMENT_DOUBLE_REWARD = "Tournament_Double_Reward";
    static constexpr auto GAME_DOUBLE_REWARD = "Game_Double_Reward";
};
