/*
 * Sends a ball that enters the trigger during the ROLLING state straight at this node, replacing
 * its velocity with a speed between the two tuned ones.
 */
#include "table/pockets/pocket_mouth.h"

#include <algorithm>
#include <cmath>

#include "match/rules/pool_rule.h"
#include "platform/physics/body_node.h"
#include "table/scene/pool_game.h"

namespace {

// Squared speeds.
constexpr float kLeftToPhysics = 1000;
constexpr float kFullPull = 160;
constexpr float kCreepDivisor = 30;

}  // namespace

void PocketMouth::OnTriggerEnter(ColliderNode& other) {
    const PoolRule* rule = PoolGame::Rule();
    const auto* ball = qobject_cast<BodyNode*>(&other);
    if (!rule || rule->State() != GlobalState::ROLLING || !ball) return;

    const float speedSquared = ball->Body().Velocity().lengthSquared();
    if (speedSquared > kLeftToPhysics) return;
    const float pull = speedSquared > speedLow ? speedSquared : speedLow / kCreepDivisor;
    // At speed 8 the square is 64, so 64 / 160 = 0.4 and the default speeds give 1.2 + 0.4 * 3.8 =
    // 2.72. From a square of 160 up the result stays at 5.
    const float speed = std::lerp(speedLow, speedHigh, std::min(pull / kFullPull, 1.0f));
    ball->Body().SetVelocity((Position() - ball->Position()).normalized() * speed);
}
