/*
 * Strikes the cue ball and reports its contacts to the rule. setTarget names the aimed ball and
 * its line before the strike; the first touch of that ball uses them up by calling PointAtTarget.
 * Contacts are ignored while the ball is being placed by hand.
 */
#include "table/balls/white_ball.h"

#include "match/rules/pool_rule.h"
#include "platform/physics/camera.h"
#include "shell/sound/sound_manager.h"
#include "table/scene/constant_data.h"
#include "table/scene/constraint.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

WhiteBall::WhiteBall() {
    Body().layer = Layer::WhiteBall;
}

QVector2D WhiteBall::GetScreenPosition() const {
    return Camera::Main().WorldToScreen(Position());
}

void WhiteBall::setTarget(PoolBall* ball, QVector3D targetPos) {
    targetBall_ = ball;
    if (!ball) return;
    // Both ends take the cue ball's height, so the line is level and the assist adds no vertical
    // speed.
    targetPos_ = {targetPos.x(), Position().y(), targetPos.z()};
    targetFrom_ = {ball->Position().x(), Position().y(), ball->Position().z()};
    if (PoolRule* rule = PoolGame::Rule()) rule->WhiteBallHitBall(ball);
}

void WhiteBall::fireBall(float powerScalar, QVector3D fireDir, QVector3D hitPoint) {
    if (PoolRule* rule = PoolGame::Rule()) rule->OnFireBall();
    Body().AddImpulseAtPosition(fireDir * powerScalar * ConstantData::GetPoolDatas().MaxImpulse, hitPoint);
    // Marks it as rolling at once, without waiting for Update to see the speed.
    BeginRolling();
    SoundManager::Instance().Play("game_cue_collision_strong");
}

void WhiteBall::OnCollisionEnter(ColliderNode& other) {
    PoolRule* rule = PoolGame::Rule();
    if (!rule || rule->State() == GlobalState::DRAG_WHITEBALL) return;
    if (IsRail(other)) rule->BallHitRail();

    PoolBall* ball = From(&other);
    if (!ball) return;
    // A named target was already reported by setTarget, so its touch is not reported again; other
    // balls are ignored until it is met.
    if (!targetBall_) return rule->WhiteBallHitBall(ball);
    if (ball != targetBall_) return;
    targetBall_ = nullptr;
    ball->PointAtTarget(targetFrom_, targetPos_);
}

void WhiteBall::DisableRigidBody() {
    Body().SetUseGravity(false);
    Body().SetLevelled(true);
    SetTrigger(true);
}

void WhiteBall::EnableRigidBody() {
    Body().SetUseGravity(true);
    Body().SetLevelled(false);
    SetTrigger(false);
}

void WhiteBall::Reset() {
    PoolBall::Reset();
    Constraint::Instance().SetAdjustment(GetRadius());
    Pools::Instance().ResetCueBall();
}
