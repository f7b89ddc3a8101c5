/*
 * Turns a planned shot into a queue of timed steps and works through it frame by frame.
 * SetDecision stores the plan and appends the steps in playing order: placing the ball, calling
 * the pocket, aiming, striking. Execute counts down the front step and runs it. Slides, cue turns
 * and the pull-back go on as animations while the queue moves on, so the waits behind them must be
 * long enough to cover them.
 */
#include "table/bot/ai_executor.h"

#include <QtMath>

#include "match/players/pool_player.h"
#include "match/rules/pool_rule.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "shell/utilities/math_tools.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace AI {
namespace {

/// Seconds. The last think must outlast a turn of the cue, or the shot leaves before the aim is exact.
constexpr float kThink = 1;
constexpr float kCueTurn = 1;
constexpr float kBreakSlide = 0.8f;
constexpr float kSlide = 1;
constexpr float kPullBack = 0.2f;
constexpr int kMostExtraSwings = 2;

void TurnCueTo(QVector3D point) {
    // The angle runs from +z towards +x and ignores height: an aim of (1, 0, 1) gives 45 degrees,
    // (1, 0, 0) gives 90.
    const QVector3D aim = point - Pools::Instance().CueBall()->GetPosition();
    PoolCue::Instance().TurnTo(qRadiansToDegrees(std::atan2(aim.x(), aim.z())), kCueTurn);
}

void LiftCueBall() {
    PoolGame::Instance().ballInHand->OnAreaHand(false);
    Pools::Instance().CueBall()->DisableRigidBody();
    PoolCue::Instance().Hide();
}

void PutDownCueBall() {
    Pools::Instance().CueBall()->EnableRigidBody();
    PoolCue::Instance().Show();
    PoolGame::Rule()->ResetTurn();
}

QVector3D RandomPointOnUnitSphere() {
    const float height = Random::Main().Range(-1.0f, 1.0f);
    return MathTools::RandomPointOnUnitCircle(std::sqrt(1 - height * height)) + QVector3D(0, height, 0);
}

}  // namespace

void AIExecutor::SetDecision(const DecidedMessage& decision) {
    msg_ = decision;
    if (msg_.drag) QueuePlacement();
    if (PoolGame::Rule()->IsCallPocket()) Queue(kThink, [this] { ExecuteCallPocket(); });
    // A placement slide lasts at most 1 s and the first aim comes at least 0.8 + 1 s after its
    // start, so the aim is taken from where the ball comes to rest.
    Queue(Random::Main().Range(0.8f, 1.2f));
    QueueAiming();
    Queue(Random::Main().Range(kCueTurn, 2 * kCueTurn));
    Queue(kPullBack, [this] { ExecuteFire(); });
}

void AIExecutor::Execute() {
    if (behaviours_.empty() || (behaviours_.front().thinkTime -= Clock::DeltaTime()) > 0) return;
    // Taken out and popped before it runs, so that a step is free to change the queue.
    const auto act = std::move(behaviours_.front().act);
    behaviours_.pop_front();
    if (act) act();
}

void AIExecutor::Queue(float thinkTime, std::function<void()> act) {
    behaviours_.push_back({thinkTime, std::move(act)});
}

void AIExecutor::QueuePlacement() {
    if (!PoolGame::Rule()->firstRound()) return Queue(kThink, [this] { ExecuteDrag(kSlide); });
    // At the break the ball is lifted at once, not when the first step runs.
    LiftCueBall();
    Queue(0, [this] { ExecuteDrag(kBreakSlide); });
}

void AIExecutor::QueueAiming() {
    Queue(kThink, [this] { ExecuteAimThink(); });
    for (int swing = 0; swing < kMostExtraSwings; ++swing) {
        // The whole-number range leaves out 3, so an extra swing has two chances in three: one to
        // three wavering aims in all before the exact one.
        if (Random::Main().Range(0, 3) < 2) Queue(kThink, [this] { ExecuteAimThink(); });
    }
    Queue(kThink, [this] { TurnCueTo(msg_.hitPoint); });
}

void AIExecutor::ExecuteDrag(float seconds) {
    WhiteBall* ball = Pools::Instance().CueBall();
    LiftCueBall();
    // An earlier slide would go on moving the ball against this one.
    Tween::Kill(ball);
    const auto slide = [ball, from = ball->GetPosition(), to = msg_.cueballPosition](float progress) {
        ball->SetPlanePosition(from + (to - from) * progress);
    };
    // The ball's own, so that it is put down even if the turn ends meanwhile.
    Tween::Value(ball, 0, 1, seconds, slide).OnComplete(ball, PutDownCueBall);
}

void AIExecutor::ExecuteCallPocket() const {
    PoolGame::Rule()->OnCallPocket(msg_.targetPocket->PocketIndex(), player_.isBot());
}

void AIExecutor::ExecuteAimThink() const {
    const float waver = msg_.targetBall ? msg_.targetBall->GetRadius() : 0;
    TurnCueTo(msg_.hitPoint + RandomPointOnUnitSphere() * waver);
}

void AIExecutor::ExecuteFire() {
    Tween::Value(this, 0, msg_.powerScale, kPullBack,
                 [](float pull) { CueAndGuidelines::Instance().SetCueOffset(pull); })
        .Ease(QEasingCurve::Linear)
        .OnComplete(
            this, [this] { PoolGame::Instance().fireSlider->CueAnimationFire(msg_.powerScale, player_.TurnIndex()); });
}

}  // namespace AI
