#pragma once

#include <vector>

#include "match/players/player_model.h"

struct GameRoomConfig;
struct PoolPlayerModel;
class UserStatistics;

/// The user as a participant, and made-up opponents whose level, money and record look like the user's peers'.
namespace GameUtils {

PlayerModel GetMainPlayer();
PlayerModel GetRandomUser();
QString RandomUserId();
/// The number of a built-in avatar that everyone may use.
int RandomAvatar();
qint64 RandomMoneyBot();
/// Up to `count` borders of that level, with the plain one and `curBorder`.
std::vector<int> GetRandomBorders(int curBorder, int level, int count);
UserStatistics GetRandomUserStat(int level);
/// The record after one more match.
UserStatistics UpdateBotStat(const UserStatistics& stat, bool isWin);
/// The bot's money, experience and level after a room match.
void UpdateBotData(PoolPlayerModel& botModel, bool isWin, const GameRoomConfig& roomConfig);

}  // namespace GameUtils
