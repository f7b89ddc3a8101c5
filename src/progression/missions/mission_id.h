/*
 * Names the numbers by which game code reports an action, and declares the one call that reports
 * it. A mission whose `id` equals the number takes the step. What a mission is called and where
 * its button leads depend on its `MissionType` instead, so a new action needs an entry there as
 * well. A constant already in use must keep its value, or saved progress would count for another
 * action.
 */
#pragma once

#include <QtGlobal>

/// The player's actions that missions and achievements count. Saves and tables hold these numbers.
struct MissionID {
    static constexpr int PLAY_GAME = 1001;
    static constexpr int POTTED_BALL = 1002;
    static constexpr int WIN_COIN = 1003;
    static constexpr int WIN_GAME = 1004;
    static constexpr int WIN_TOURNAMENT = 1005;
    // The button of a watch mission counts by the record's own id when its video ends.
    static constexpr int WATCH_VIDEO = 1006;
    static constexpr int EARN_COIN = 1007;
    static constexpr int COMBO_3_BALL = 1008;
    static constexpr int COMBO_5_BALL = 1009;
    static constexpr int BUY_CUE = 1010;
    static constexpr int TRY_CUE = 1011;
    static constexpr int WIN_WITHOUT_OPPONENT_SHOT = 1012;
    static constexpr int WIN_GAME_IN_A_ROW = 1013;
    static constexpr int WIN_WITHOUT_OPPONENT_POT_BALL = 1014;
    // Counted by MissionDatas::ClearNewDay itself, once for each set it draws.
    static constexpr int LOGIN = 1015;
    static constexpr int USE_COIN = 1016;
    static constexpr int CHAT_WITH_AI = 1017;
    static constexpr int CHANGE_AVATAR = 1018;
    static constexpr int CHANGE_NICKNAME = 1019;
    static constexpr int CHANGE_CUE_INGAME = 1020;
    static constexpr int EARN_COIN_777 = 1021;
    static constexpr int EARN_COIN_LUCKY_WHEEL = 1022;
    static constexpr int PLAY_777 = 1023;
    static constexpr int PLAY_LUCKY_WHEEL = 1024;
    static constexpr int PLAY_LUCKY_SHOT = 1025;
    static constexpr int PLAY_FANCY = 1026;
    static constexpr int POTTED_BALL_IN_FANCY = 1027;
    static constexpr int SCORE_POINT_FANCY = 1028;
    static constexpr int OPEN_NOR_BOX = 1029;
    static constexpr int OPEN_RARE_BOX = 1030;
    static constexpr int OPEN_LEGEND_BOX = 1031;
    static constexpr int COLLECT_CUE_CARD = 1032;
    static constexpr int TAKE_CARD_IN_SHOP = 1033;
    static constexpr int USE_CARD = 1034;
    static constexpr int PLAY_9BALL = 1035;
    static constexpr int CLAIM_DAILY_REWARD = 1036;
    static constexpr int PLAY_CHANGELLENG = 1037;
    static constexpr int PLAY_CHAMPIONSHIP = 1038;
    static constexpr int PLAY_TOURNAMENT = 1039;
};

/// Counts an action toward both today's missions and the achievements.
void ReportProgress(int id, qint64 step = 1);
