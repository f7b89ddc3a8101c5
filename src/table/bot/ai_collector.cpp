/*
 * Picks the balls that a seat may aim at from its own list, falling back on the table's when that
 * list is empty.
 */
#include "table/bot/ai_collector.h"

#include "match/players/pool_player.h"
#include "table/scene/pools.h"

namespace AI {

CollectedMessage AICollector::Collect() const {
    return {player_.BallsList().empty() ? Pools::Instance().GetSolidAndStripeBalls() : player_.BallsList()};
}

CollectedMessage AICollector::Collect(const PoolPlayer& player) {
    const Pools& table = Pools::Instance();
    const BallType group = player.TargetBallType();
    // A solid or stripe seat with at most one listed ball is checked against the table: once its
    // group is gone, the black replaces whatever is listed.
    if (player.BallsList().size() > 1 || (group != BallType::SOLID && group != BallType::STRIPE))
        return AICollector(player).Collect();

    const Pools::BallList left = group == BallType::SOLID ? table.GetSolidBalls() : table.GetStripeBalls();
    if (left.empty()) return {table.GetBlackBall()};
    return {player.BallsList().empty() ? left : player.BallsList()};
}

}  // namespace AI
