/*
 * Keeps the table's balls and pockets and answers questions about them. Init collects the balls
 * found in the scene by id and sorts the pockets; balls added later by AddCustomBall live in a map
 * of their own. BallsArray therefore covers only the scene's balls, and AllBall joins both groups,
 * so a new loop over balls must choose between them. The pocket checks measure from each pocket's
 * aiming point with distances of their own.
 */
#include "table/scene/pools.h"

#include <QMetaEnum>
#include <algorithm>

#include "platform/physics/camera.h"
#include "platform/physics/physics.h"
#include "player_data/statistics/user_statistics.h"
#include "shell/utilities/math_tools.h"
#include "table/scene/constraint.h"

namespace {

constexpr float kNoAssistDistance = 0.4f;
constexpr float kHangingDistance = 0.3f;
constexpr int kHelpedGames = 3;

}  // namespace

void Pools::Init() {
    // Ids must be unique: a second ball with the same id replaces the first in the map.
    for (PoolBall* ball : FindAll<PoolBall>(this)) balls_[ball->GetBallID()] = ball;
    if (balls_.empty()) Log::Error("the balls number is not explicit in the scene, please debug the code");
    pocketTriggers_ = FindAll<PocketTrigger>(this);
    // Sorts by the enum's values, so the top pockets come first, from left to right, and then the
    // bottom ones.
    std::ranges::stable_sort(pocketTriggers_, {}, &PocketTrigger::PocketIndex);
}

PoolBall* Pools::GetBall(int id) const {
    const auto found = balls_.find(id);
    return found == balls_.end() ? nullptr : found->second;
}

Pools::BallList Pools::BallsArray() const {
    BallList balls;
    for (const auto& [id, ball] : balls_) balls.push_back(ball);
    return balls;
}

Pools::BallList Pools::CustomBallsArray() const {
    BallList balls;
    for (const auto& [id, ball] : customBalls_) {
        // An added ball can be destroyed while its entry remains, so such entries are passed over
        // here.
        if (ball && !ball->IsDestroyed()) balls.push_back(ball);
    }
    return balls;
}

Pools::BallList Pools::AllBall() const {
    BallList balls = BallsArray();
    std::ranges::copy(CustomBallsArray(), std::back_inserter(balls));
    return balls;
}

Pools::BallList Pools::GetBalls(int min, int max) const {
    BallList balls;
    for (const auto& [id, ball] : balls_) {
        // Both ends of the range count, and only balls at rest in the IDLE state are returned:
        // GetBalls(1, 7) leaves out a potted 3.
        if (id >= min && id <= max && ball->BallState() == PoolBall::State::IDLE) balls.push_back(ball);
    }
    return balls;
}

Pools::BallList Pools::GetSolidAndStripeBalls() const {
    BallList balls = GetSolidBalls();
    std::ranges::copy(GetStripeBalls(), std::back_inserter(balls));
    return balls;
}

PoolBall* Pools::AddCustomBall(BallType type, int id, QVector3D position) {
    const QString path = QMetaEnum::fromType<BallType>().valueToKey(int(type));
    // The enum key doubles as the name of the QML file, so a new ball type needs a file named
    // after its key. Callers must expect null when there is none.
    if (!Resources::Exists(path + ".qml")) return nullptr;
    auto* ball = World::Instantiate<PoolBall>(path, otherObjects);
    if (!ball) return nullptr;
    ball->SetBallID(id);
    ball->ballType = type;
    ball->Reset();
    ball->SetPlanePosition(position);
    customBalls_[id] = ball;
    return ball;
}

void Pools::InitBall() {
    for (PoolBall* ball : BallsArray()) ball->InitBall();
}

void Pools::JoinGame() {
    InitBall();
    ResetAllBalls(false, true);
}

void Pools::SetStandardBallsActive(bool active) {
    for (PoolBall* ball : BallsArray()) {
        if (ball != CueBall()) ball->SetActive(active);
    }
}

void Pools::AllBallsKinematic(bool cueBallKinematic) {
    for (PoolBall* ball : AllBall()) {
        // With false, the cue ball keeps whatever setting it had; it is not made non-kinematic.
        if (cueBallKinematic || ball != CueBall()) ball->Body().SetKinematic(true);
    }
}

void Pools::AllBallsNonKinematic() {
    for (PoolBall* ball : AllBall()) ball->Body().SetKinematic(false);
}

bool Pools::RayCastSnookerBall(QVector3D point, const PoolBall* ignored) const {
    // The sweep starts at the camera's height and runs straight down, so the height of the given
    // point doesn't matter. A hit means that a ball centred there would overlap another one, apart
    // from the ignored ball.
    point.setY(Camera::Main().position.y());
    const auto hits = Physics::SphereCastAll(point, PoolBall::kRadius, -Axis::kUp, Physics::kUnlimited,
                                             Layer::Ball | Layer::WhiteBall);
    return std::ranges::any_of(hits, [ignored](const CastHit& hit) { return hit.node != ignored; });
}

QVector2D Pools::GetTableSize() const {
    const auto [min, max] = GetTableMinAndMaxPoints();
    return {max.x() - min.x(), max.z() - min.z()};
}

std::pair<QVector3D, QVector3D> Pools::GetTableMinAndMaxPoints() const {
    const auto atBallHeight = [this](QVector3D point) {
        // The limits come with a height of their own; the cue ball's replaces it, so both corners
        // lie level with the balls.
        return QVector3D(point.x(), CueBall()->Position().y(), point.z());
    };
    return {atBallHeight(Constraint::Instance().min()), atBallHeight(Constraint::Instance().max())};
}

float Pools::PocketDistane(const PoolBall& ball, const PocketTrigger& pocket) {
    return MathTools::DistanceBetween(ball.Position(), pocket.pointerPosition());
}

bool Pools::IsControlBall(const PoolBall& ball) const {
    return std::ranges::none_of(pocketTriggers_, [&ball](const PocketTrigger* pocket) {
        // A ball exactly 0.4 from a pocket already counts as near, and one near pocket is enough
        // for false.
        return PocketDistane(ball, *pocket) <= kNoAssistDistance;
    });
}

std::vector<std::pair<PoolBall*, PocketTrigger*>> Pools::BallNearPockets(const BallList& balls) const {
    std::vector<std::pair<PoolBall*, PocketTrigger*>> hanging;
    for (PoolBall* ball : balls) {
        if (ball->BallState() == PoolBall::State::POTTED) continue;
        for (PocketTrigger* pocket : pocketTriggers_) {
            // There is no break after a match: a ball within reach of two pockets would be listed
            // once with each.
            if (PocketDistane(*ball, *pocket) < kHangingDistance) hanging.emplace_back(ball, pocket);
        }
    }
    return hanging;
}

PocketTrigger* Pools::CheckTargetNearPocket(QVector3D target) const {
    const UserStatistics& statistics = UserStatistics::Instance();
    // Games 0 to 3 get the help; from the fourth on the answer is null.
    if (statistics.TotalGamePlayed() > kHelpedGames) return nullptr;

    // The help fades as the player pots more balls in a game.
    const float games = float(std::max(statistics.TotalGamePlayed(), 1));
    // Stands in for a count of zero and keeps the division below valid.
    const float potted = statistics.BallPottedCount() > 0 ? float(statistics.BallPottedCount()) : 2;
    // After 2 games and 8 potted balls this is a quarter of the radius. After 3 games with none
    // potted it would be 1.5 times the radius, which the cap brings down to one. The result is
    // compared with the squared distance.
    const float reachSquared = std::min(PoolBall::kRadius * games / potted, PoolBall::kRadius);
    const auto found = std::ranges::find_if(pocketTriggers_, [&](const PocketTrigger* pocket) {
        return (pocket->pointerPosition() - target).lengthSquared() < reachSquared;
    });
    return found == pocketTriggers_.end() ? nullptr : *found;
}

void Pools::ResetFocusBall() {
    for (PoolBall* ball : BallsArray()) ball->CloseFocus();
}

void Pools::BeginCallPocket() {
    for (PocketTrigger* pocket : pocketTriggers_) pocket->ShowCallPoket();
}

void Pools::CallPocket(PocketIndexes index) {
    for (PocketTrigger* pocket : pocketTriggers_) {
        // Clearing comes first, or it would wipe the mark just set. It also removes the marks that
        // BeginCallPocket put on every pocket, and an index that matches no pocket leaves them all
        // cleared.
        pocket->ClearCallPocket();
        if (pocket->PocketIndex() == index) pocket->CallPoket();
    }
}
