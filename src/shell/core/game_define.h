#pragma once

#include <QtGlobal>

/// The constants that several features share.
namespace GameDefine {

/// The preference that holds the saved game. Saves on players' devices bind both of these crossed names.
inline constexpr auto USER_QUINDLE = "KEY_USER_DATA";
/// The preference that holds a legacy save.
inline constexpr auto KEY_USER_DATA = "USER_DATA";
inline constexpr auto KEY_TUTORIAL = "TUTORIAL";

inline constexpr qint64 COIN_DEFAULT = 10000;
inline constexpr qint64 CASH_DEFAULT = 10;
inline constexpr qint64 COIN_WATCH_VIDEO = 500;
inline constexpr qint64 COIN_UPDATE_GAME = 1000;
inline constexpr qint64 COIN_TO_CASH_RATIO = 1510;
inline constexpr qint64 VIDEO_RATIO_TO_COIN = 5;
inline constexpr int LIVE_DEFAULT = 20;

inline constexpr int ID_CUE_DEFAULT_OLD = 1000;
inline constexpr auto ID_CUE_DEFAULT = "default";

/// Seconds.
inline constexpr float TIME_PER_ROUND_STANDARD = 30;
inline constexpr float TIME_PER_ROUND_QUICKFIRE = 120;

inline constexpr int MIN_LEVEL_JOIN_TOUR = 3;
inline constexpr int NEWBIE_CHEATING = 4;
/// Interface world units in one canvas unit.
inline constexpr float CAMERA_UI_SCALE = 0.01389f;

/// The level that a typical player has reached after so many days.
inline constexpr int DAY3_CONVERT_LEVEL = 8;
inline constexpr int DAY7_CONVERT_LEVEL = 13;
inline constexpr int DAY14_CONVERT_LEVEL = 18;
inline constexpr int DAY35_CONVERT_LEVEL = 26;

/// The setting that holds the address of the game's store page.
inline constexpr auto LINK_GAME = "storePage";

}  // namespace GameDefine
