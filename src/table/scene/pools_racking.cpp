// The part of Pools that puts balls on the table: the racks and the spots.

#include <algorithm>

#include "platform/engine/random.h"
#include "platform/physics/physics.h"
#include "shell/utilities/math_tools.h"
#include "table/scene/constraint.h"
#include "table/scene/pools.h"

namespace {

// Neighbours in a row stand 0.0002 apart, so racked balls never overlap.
constexpr float kRackPitch = 2 * (PoolBall::kRadius + 0.0001f);
// Rows 0.95 of a pitch apart put diagonal neighbours sqrt(0.95² + 0.5²), about 1.07 pitches, from
// each other, so they don't touch either.
constexpr float kRowPitch = 0.95f * kRackPitch;
// The farthest slots, the back corners, lie about 5.5 radii from the spot. With the ball's own
// radius that makes 6.5, which 7 covers.
constexpr float kTriangleReach = 7 * PoolBall::kRadius;
// Both racks must begin with rows of 1, 2 and 3, because kSpotSlot counts 1 + 2 places and then
// one more.
constexpr auto kTriangleRows = {1, 2, 3, 4, 5};
constexpr auto kDiamondRows = {1, 2, 3, 2, 1};
/// In both racks, counting from 0 at the apex: the middle of the third row.
constexpr int kSpotSlot = 4;

constexpr int kFirstColour = 3;
constexpr int kLastColour = 8;
// Fifteen reds take the numbers 20 to 34, clear of the standard balls 0 to 15.
constexpr int kFirstRed = 20;

/// Row by row from the apex, each row in rising z.
std::vector<QVector3D> RackSlots(QVector3D spot, std::initializer_list<int> rows) {
    std::vector<QVector3D> places;
    // Starting two rows before the spot brings the third row to x = 0, on the spot itself.
    float x = -2 * kRowPitch;
    for (const int count : rows) {
        for (int index = 0; index < count; ++index) {
            // A row is centred on the spot: three balls lie at -1, 0 and 1 pitch, two at -0.5 and
            // 0.5.
            places.push_back(spot + QVector3D(x, 0, (float(index) - float(count - 1) / 2) * kRackPitch));
        }
        x += kRowPitch;
    }
    return places;
}

void PutBack(PoolBall& ball, QVector3D point) {
    ball.SetActive(true);
    ball.Reset();
    // The position comes last, so it holds whatever Reset does to the ball.
    ball.SetPlanePosition(point);
}

/// Puts `ball` at `point` if it is one of the candidates, which it then no longer is.
bool RackAt(Pools::BallList& candidates, PoolBall* ball, QVector3D point) {
    // A ball that is null or already racked isn't found in the list and is never dereferenced.
    if (std::erase(candidates, ball) == 0) return false;
    PutBack(*ball, point);
    return true;
}

void RackAnyAt(Pools::BallList& candidates, QVector3D point) {
    if (candidates.empty()) return;
    RackAt(candidates, candidates[Random::Main().Range(0, int(candidates.size()))], point);
}

}  // namespace

void Pools::ResetAllBalls(bool pottedOnly, bool blackOnSpot) {
    // Balls in play that stay out of the rack must leave its area before the slots are filled.
    CheckAnyBallInTheResetBallArea();
    BallList candidates = BallsArray();
    std::erase_if(candidates, [&](const PoolBall* ball) {
        const PoolBall::State state = ball->BallState();
        return ball == CueBall() || state == PoolBall::State::HIDE || (pottedOnly && state != PoolBall::State::POTTED);
    });

    const std::vector<QVector3D> places = RackSlots(black8Origin->Position(), kTriangleRows);
    const bool spotTaken = blackOnSpot && RackAt(candidates, GetBall(8), places[kSpotSlot]);
    const int usable = int(places.size()) - (spotTaken ? 1 : 0);
    for (int slot = 0; slot < int(places.size()); ++slot) {
        if (spotTaken && slot == kSpotSlot) continue;
        // The threshold rises as candidates are used up. With three balls and the spot not
        // reserved it starts at 15 - 3 = 12, so slots 12, 13 and 14 are filled.
        if (slot >= usable - int(candidates.size())) RackAnyAt(candidates, places[slot]);
    }
}

Pools::BallList Pools::ResetBallPool9() {
    for (PoolBall* unused : GetBalls(10, 15)) unused->SetActive(false);
    const BallList nine = GetBalls(1, 9);
    // A copy, because racking erases from it while the full list is returned.
    BallList candidates = nine;

    const std::vector<QVector3D> places = RackSlots(black8Origin->Position(), kDiamondRows);
    // The 9 and the 1 get their fixed places first, so the random draw can't take them.
    RackAt(candidates, GetBall(9), places[kSpotSlot]);
    RackAt(candidates, GetBall(1), places.front());
    for (int slot = 1; slot < int(places.size()); ++slot) {
        if (slot != kSpotSlot) RackAnyAt(candidates, places[slot]);
    }
    return nine;
}

Pools::BallList Pools::ResetSnooker(BallList& redballs) {
    // This also switches off balls 3 to 8; PutBallSnooker switches them on again.
    for (PoolBall* ball : GetBalls(1, 15)) ball->SetActive(false);
    if (!std::exchange(snooker_, true)) emit snookerChanged();
    BallList colours;
    for (int id = kFirstColour; id <= kLastColour; ++id) colours.push_back(PutBallSnooker(id));

    int id = kFirstRed;
    for (const QVector3D place : RackSlots(black8Origin->Position(), kTriangleRows)) {
        // The number advances even when no ball is made, so it stays tied to the slot.
        if (PoolBall* red = AddCustomBall(BallType::REDCUSTOM, id++, place)) redballs.push_back(red);
    }
    return colours;
}

PoolBall* Pools::PutBallSnooker(int id) {
    PoolBall* ball = GetBall(id);
    // Ball 3 has spot 0 and ball 8 has spot 5.
    const int ownSpot = id - kFirstColour;
    if (!ball || ownSpot < 0 || ownSpot >= snookerOrigin.size()) return nullptr;

    int spot = ownSpot;
    while (spot >= 0 && RayCastSnookerBall(snookerOrigin[spot]->Position(), ball)) --spot;
    // A taken spot sends the ball to the next lower one: ball 6 tries 3, 2, 1, 0. When all are
    // taken, the search goes round its own spot.
    PutBack(*ball, FreeSpotNear(snookerOrigin[spot >= 0 ? spot : ownSpot]->Position(), *ball));
    return ball;
}

void Pools::ResetEightBall() {
    if (PoolBall* black = GetBall(8)) PutBack(*black, FreeSpotNear(black8Origin->Position(), *black));
}

void Pools::ResetCueBall() {
    QVector3D point = cueBallOrigin->Position();
    PutBallToThePoint(*CueBall(), point);
}

void Pools::CheckAnyBallInTheResetBallArea() {
    QVector3D cueBallPoint = cueBallOrigin->Position();
    QVector3D centrePoint = centerOrigin->Position();
    // Both points live outside the loop and advance with each ball, so the moved balls line up
    // instead of piling up.
    for (ColliderNode* node :
         Physics::OverlapSphere(black8Origin->Position(), kTriangleReach, Layer::Ball | Layer::WhiteBall)) {
        if (PoolBall* ball = PoolBall::From(node))
            PutBallToThePoint(*ball, ball == CueBall() ? cueBallPoint : centrePoint);
    }
}

void Pools::PutBallToThePoint(PoolBall& ball, QVector3D& point) {
    const QVector3D step = -Axis::kRight * ball.GetRadius();
    const QVector3D start = point;
    while (RayCastSnookerBall(point, &ball)) point += step;
    // The walk ignores the table's edge; only its end is checked, and a point outside is replaced
    // by a search from the start.
    if (!Constraint::Instance().WholeTable().Contains(point)) point = FreeSpotNear(start, ball);
    ball.SetPlanePosition(point);
    point += step;
}

QVector3D Pools::FreeSpotNear(QVector3D spot, const PoolBall& ball) const {
    constexpr int kDrawsPerCircle = 24;
    const Bounds table = Constraint::Instance().WholeTable();
    spot = MathTools::Clamp3(spot, table.min, table.max);
    if (!RayCastSnookerBall(spot, &ball)) return spot;

    const float widest = table.min.distanceToPoint(table.max);
    // The rings start just over a ball's diameter away and widen by a radius, up to the table's
    // diagonal. Draws are random, so a narrow gap can be missed.
    for (float radius = kRackPitch; radius < widest; radius += ball.GetRadius()) {
        for (int draw = 0; draw < kDrawsPerCircle; ++draw) {
            const QVector3D point = spot + MathTools::RandomPointOnUnitCircle(radius);
            if (table.Contains(point) && !RayCastSnookerBall(point, &ball)) return point;
        }
    }
    Log::Error("There is no room on the table for " + ball.objectName());
    // The caller still gets a point inside the table, though an occupied one.
    return spot;
}
