#include "table/pockets/pool_recycler.h"

#include "match/rules/pool_rule.h"
#include "table/balls/pool_ball.h"
#include "table/pockets/ball_storage_rack.h"
#include "table/pockets/pocket_trigger.h"
#include "table/scene/pool_game.h"

void PoolRecycler::OnTriggerEnter(ColliderNode& other) {
    PoolBall* ball = PoolBall::From(&other);
    if (!ball) return;
    if (PoolRule* rule = PoolGame::Rule()) rule->PottedBall(ball, pocket_->PocketIndex());
    // The rule may have put the ball straight back on the table.
    if (ball->BallState() == PoolBall::State::POTTED) BallStorageRack::Instance().AddBall(*ball);
    pocket_->Forget(*ball);
}
