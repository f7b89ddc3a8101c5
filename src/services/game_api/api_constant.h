#pragma once

#include <QString>

/// Where the game API is.
namespace APIConstant {

/// The base address, ending in "/": the setting "gameApi", or else that of the stand-in inside this process.
QString url();

inline constexpr auto login = "users/login";
inline constexpr auto leadeboards = "leaderboard/";

}  // namespace APIConstant
