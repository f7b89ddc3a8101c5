/*
 * Joins a pocket's trigger to its call marker and to its recycler. A rolling ball that enters is
 * sounded, potted and remembered; the recycler later reports it to the rule and calls Forget, so
 * that it can count afresh. The marker calls do nothing when the scene holds no matching marker.
 */
#include "table/pockets/pocket_trigger.h"

#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/math_tools.h"
#include "table/balls/pool_ball.h"
#include "table/controls/call_pocket.h"

void PocketTrigger::Awake() {
    block->SetActive(debugMode);
    recycler->SetPocket(this);
}

void PocketTrigger::Start() {
    if (CallPocket* marker = Marker()) marker->SetWorldPosition(MathTools::World2UI(GetRealPosition()));
}

QVector3D PocketTrigger::FakePositionTrigger() const {
    if (fakePointers.isEmpty()) return pointerPosition();
    return fakePointers[Random::Main().Range(0, int(fakePointers.size()))]->Position();
}

QVector3D PocketTrigger::GetBestPoint(QVector3D refPoint) const {
    // Closer than two radii, the trigger's own x and z are used at the height of refPoint.
    if (refPoint.distanceToPoint(pointerPosition()) >= 2 * PoolBall::kRadius) return pointerPosition();
    return {Position().x(), refPoint.y(), Position().z()};
}

CallPocket* PocketTrigger::Marker() {
    // Found on first use and kept. The QPointer turns null if the marker is destroyed, and the
    // next call searches again.
    if (!marker_) {
        for (CallPocket* marker : FindAll<CallPocket>(World::Current().Scene())) {
            if (marker->pocketIndexes == pocketIndex) marker_ = marker;
        }
    }
    return static_cast<CallPocket*>(marker_.data());
}

void PocketTrigger::CallPoket() {
    if (CallPocket* marker = Marker()) marker->CallPocketIndex();
}

void PocketTrigger::ShowCallPoket() {
    if (CallPocket* marker = Marker()) marker->ShowCallPocket();
}

void PocketTrigger::ClearCallPocket() {
    if (CallPocket* marker = Marker()) marker->Clear();
}

void PocketTrigger::OnTriggerEnter(ColliderNode& other) {
    PoolBall* ball = PoolBall::From(&other);
    if (!ball || ball->BallState() != PoolBall::State::ROLL) return;
    ball->hitPotter = true;
    // A ball may enter again before it is forgotten; without this check the sound and OnPotted
    // could run twice for one fall.
    if (fallingBalls_.contains(ball)) return;

    SoundManager::Instance().Play("game_enter_pocket");
    ball->CloseRenderer();
    ball->OnPotted();
    fallingBalls_.append(ball);
}

void PocketTrigger::Forget(const PoolBall& ball) {
    fallingBalls_.removeAll(&ball);
}
