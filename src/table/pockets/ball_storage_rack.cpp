#include "table/pockets/ball_storage_rack.h"

#include "platform/engine/clock.h"
#include "platform/physics/physics.h"
#include "table/balls/physical_support_tools.h"
#include "table/balls/pool_ball.h"
#include "table/controls/follower.h"

namespace {

/// Of a ball's radius: the room beyond a touch that a ball at the entry must leave before the next comes in.
constexpr float kEntryClearance = 0.1f;

/// Stops a ball in the tray dead at the end stop or against the ball before it, and keeps it asleep there, also after
/// the next ball knocks it awake: left awake, the slope would press the row together at every step, and the whole
/// table's steps would pay for it.
class RackBallCollision : public Node {
public:
    explicit RackBallCollision(PoolBall& ball) : ball_(ball) {
        ball.collisionEntered.Add(this, [this](ColliderNode& other) {
            if (IsDestroyed() || !(other.NameContains("Destination") || PoolBall::From(&other))) return;
            lying_ = true;
            ball_.Body().Sleep();
        });
    }

    void FixedUpdate() override {
        if (lying_ && !IsDestroyed() && !ball_.Body().IsSleeping()) ball_.Body().Sleep();
    }

private:
    PoolBall& ball_;
    bool lying_ = false;
};

void SetWaiting(PoolBall& ball, bool waiting) {
    ball.Body().SetKinematic(waiting);
    ball.Body().SetUseGravity(!waiting);
    ball.Body().enabled = !waiting;
    ball.BallRenderer().SetActive(!waiting);
    if (waiting)
        ball.LightRenderer().Close();
    else
        ball.LightRenderer().Open();
}

}  // namespace

void BallStorageRack::AddBall(PoolBall& ball) {
    ball.SetPosition(entry->Position());
    SetWaiting(ball, true);
    // A ball put back and potted again before its turn came must not be launched twice.
    queue_.removeAll(&ball);
    queue_.append(&ball);
}

void BallStorageRack::Remove(PoolBall& ball) {
    ball.Reset();
}

void BallStorageRack::ReleaseHold(PoolBall& ball) {
    PhysicalSupportTools::Remove(ball, PhysicalSupportType::MaxSpeedLimit);
    for (RackBallCollision* stopper : ball.Children<RackBallCollision>()) stopper->Destroy();
}

void BallStorageRack::Update() {
    if (queue_.isEmpty()) return;
    secondsToRelease_ -= Clock::DeltaTime();
    if (secondsToRelease_ >= 0) return;

    PoolBall* ball = queue_.first();
    if (ball && ball->BallState() == PoolBall::State::POTTED && !IsEntryClear(*ball)) return;
    queue_.removeFirst();
    if (!ball || ball->BallState() != PoolBall::State::POTTED) return;
    Launch(*ball);
    secondsToRelease_ = timeInterval;
}

// A full tray holds the next ball back at the entry: launched into a ball that lies there, it would be wedged in
// for good, and its contact would hold up every other ball on the table.
bool BallStorageRack::IsEntryClear(const PoolBall& ball) const {
    const float reach = ball.GetRadius() * (1 + kEntryClearance);
    const auto lying = Physics::OverlapSphere(entry->Position(), reach, Layer::Ball | Layer::WhiteBall);
    return std::ranges::none_of(lying, [](ColliderNode* node) { return PoolBall::From(node); });
}

void BallStorageRack::Launch(PoolBall& ball) const {
    SetWaiting(ball, false);
    ball.Body().SetVelocity((forcePoint->Position() - entry->Position()).normalized() * ballInitForceStrength);
    Create<RackBallCollision>(&ball, ball);
    PhysicalSupportTools::MaxSpeedLimitTo(ball, ballMaxSpeed);
}
