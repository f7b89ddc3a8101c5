/*
 * Gives the special balls their effects on collision, on potting and over time. Collisions pass
 * through Victim, which picks out object balls hit by a rolling ball, and then absorb the victim
 * or announce it as shattered. The demon and the bomb both end the game through EndGameWith, which
 * raises the event for their cause. The events are shared by all balls in the world, so listeners
 * subscribe through the static accessors and not to a single ball.
 */
#include "table/special_balls/special_balls.h"

#include "match/rules/pool_rule.h"
#include "platform/engine/clock.h"
#include "shell/core/invoker.h"
#include "table/balls/temporary_slot.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

/// Seconds for which the pieces of a shattered ball fly.
constexpr float kShatterTime = 1.5f;

struct SpecialBallEvents {
    Event<PoolBall*> shattered;
    Event<> demonPotted;
    Event<> exploded;
};

/// The object ball that `ball` has rolled into; null when `other` is none, or `ball` was at rest.
PoolBall* Victim(const PoolBall& ball, ColliderNode& other) {
    PoolBall* victim = PoolBall::From(&other);
    return victim && victim->ballType != BallType::WHITE && ball.BallState() == PoolBall::State::ROLL ? victim
                                                                                                      : nullptr;
}

Node* ShowEffect(const QString& path, QVector3D position) {
    auto* effect = World::Instantiate<WorldNode>(path, Pools::Instance().otherObjects);
    if (effect) effect->SetPosition(position);
    return effect;
}

bool IsGameOn() {
    return PoolGame::Rule() && PoolGame::Rule()->State() != GlobalState::GAMEOVER;
}

/// Nothing happens when the game is over already.
void EndGameWith(const Event<>& reason) {
    if (!IsGameOn()) return;
    // The state changes before the event, so listeners find the game over already, and a second
    // cause is ignored.
    PoolGame::Rule()->SetState(GlobalState::GAMEOVER);
    reason();
}

}  // namespace

void AbsorbBall::OnCollisionEnter(ColliderNode& other) {
    ReportFirstRail(other);
    PoolBall* victim = Victim(*this, other);
    if (!victim) return;
    absorbed_.push_back(victim);
    TemporarySlot::Add(*victim);
}

Event<PoolBall*>& SingularityBall::SingularityBreakBall() {
    return World::Local<SpecialBallEvents>().shattered;
}

void SingularityBall::OnCollisionEnter(ColliderNode& other) {
    ReportFirstRail(other);
    PoolBall* victim = Victim(*this, other);
    if (!victim) return;
    // The pieces appear where this ball is, not at the victim's place.
    if (Node* pieces = ShowEffect(breakEffect, Position())) Invoker::Invoke({pieces, &Node::Destroy}, kShatterTime);
    SingularityBreakBall()(victim);
}

Event<>& DemonBall::GameOverWithPotted() {
    return World::Local<SpecialBallEvents>().demonPotted;
}

void DemonBall::Potted(PocketIndexes pocketIndex) {
    PoolBall::Potted(pocketIndex);
    EndGameWith(GameOverWithPotted());
}

Event<>& BombBall::GameoverWithBoom() {
    return World::Local<SpecialBallEvents>().exploded;
}

void BombBall::Update() {
    if (!IsGameOn() || IsBallDisable()) return;
    PoolBall::Update();
    // Stopping at zero keeps a long frame from showing a negative time.
    timeRemain_ = std::max(timeRemain_ - Clock::DeltaTime(), 0.0f);
    // The fraction is cut off, so 9.9 shows as 9, and 0 stands for the whole last second.
    txtTick->SetText(QString::number(int(timeRemain_)));
    if (timeRemain_ <= 0) Boom();
}

void BombBall::Boom() {
    explosion_ = ShowEffect(bombEffect, Position());
    Invoker::Invoke({this, &BombBall::GameOverWithBoom}, timeToGameOver);
    // The ball is only switched off here, because the delayed GameOverWithBoom still needs it;
    // that call destroys it.
    SetActive(false);
}

void BombBall::GameOverWithBoom() {
    EndGameWith(GameoverWithBoom());
    Destroy();
}

void BombBall::CloseRenderer() {
    PoolBall::CloseRenderer();
    txtTick->SetActive(false);
}

void BombBall::OnDestroy() {
    // The guarded pointer is null if there was no explosion or the effect has gone already.
    if (explosion_) explosion_->Destroy();
}
