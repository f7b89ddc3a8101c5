#pragma once

#include "shell/utilities/game_utils.h"

/// Rounds a prize up to a figure that reads well: to hundreds, and from 10,000 on to thousands.
inline qint64 RoundUpCoinPrize(qint64 coins) {
    return GameUtils::RoundUpValue(coins, coins < 10000 ? 2 : 3);
}
