/*
 * Plays single shots on the real match scene and steps the physics until the balls have done what
 * the caller waits for. The match has to be running before its rule is swapped for the recording
 * one. A stroke first empties that rule's lists, so they describe the last shot alone.
 */
#include "support/practice_table.h"

#include <QtMath>

#include "platform/engine/clock.h"
#include "table/cue/pool_cue.h"
#include "table/scene/constant_data.h"
#include "table/scene/pool_game.h"

void RecordingRule::OnFireBall() {
    SetState(GlobalState::ROLLING);
    onFireBall()();
}

void RecordingRule::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    pots.push_back({ball->GetBallID(), pocket, ball->Position()});
    ball->Potted(pocket);
}

PracticeTable::PracticeTable(Harness& game) : match_(game) {
    game.StartPlayer();
    match_.Start();
    rule_ = &PoolGame::Instance().UseRule<RecordingRule>();
    game.Wait(1);  // for the swing with which the match's first turn began
}

// Yaw 0 points along z and yaw 90 along x, so the sine goes first. `YawOf` reverses this, within
// -180 to 180 degrees.
QVector2D PracticeTable::Heading(float yaw) {
    return {std::sin(qDegreesToRadians(yaw)), std::cos(qDegreesToRadians(yaw))};
}

float PracticeTable::YawOf(QVector2D way) {
    return qRadiansToDegrees(std::atan2(way.x(), way.y()));
}

void PracticeTable::Rack() {
    for (PoolBall* ball : Pools::Instance().BallsArray()) ball->Display();
    Pools::Instance().JoinGame();
}

void PracticeTable::Strike(const Stroke& stroke) {
    constexpr float kBestReach = 0.006f;
    rule_->hits.clear();
    rule_->pots.clear();
    rule_->rails = 0;
    for (PoolBall* ball : Pools::Instance().AllBall()) ball->Clear();

    PoolCue& cue = PoolCue::Instance();
    cue.SetLocalCueAngle(stroke.yaw);
    cue.VerticalRotate(stroke.masse);
    cue.Siding(stroke.spin * kBestReach / cue.SidingRange());
    // Speed times mass is an impulse, passed as a share of the largest one.
    cue.Fire(stroke.speed * PoolBall::BALL_MASS / ConstantData::GetPoolDatas().MaxImpulse);
}

bool PracticeTable::RollUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested after a step, so one that already holds still costs one step.
    for (float time = 0; time < seconds; time += Clock::kFixedStep) {
        World::Current().Step(Clock::kFixedStep);
        if (condition()) return true;
    }
    return false;
}

bool PracticeTable::IsAtRest() {
    return std::ranges::all_of(Pools::Instance().AllBall(), &PoolBall::IsDoneRolling);
}

bool PracticeTable::Play(const Stroke& stroke) {
    Strike(stroke);
    return RollUntil(IsAtRest);
}
