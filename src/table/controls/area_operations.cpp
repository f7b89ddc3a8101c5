#include "table/controls/area_operations.h"

#include <QtMath>

#include "match/rules/pool_rule.h"
#include "platform/physics/camera.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

/// The product of a move's width and height, in canvas units, from which the cue follows the finger fully.
constexpr float kFullSpeedMove = 7;
// Degrees that one step of a drag may turn.
constexpr float kLeastStep = 0.01f;
constexpr float kGreatestStep = 5;

/// Degrees, -180 to 180. Unlike an arc cosine, it stays exact for the tiny angles of fine aiming.
float ClockwiseAngle(QVector2D from, QVector2D to) {
    const double cross = double(from.y()) * to.x() - double(from.x()) * to.y();
    return float(qRadiansToDegrees(std::atan2(cross, double(QVector2D::dotProduct(from, to)))));
}

float FollowShare(QVector2D delta) {
    const float area = std::max(std::abs(delta.x()), 1.f) * std::max(std::abs(delta.y()), 1.f);
    return std::min(area / kFullSpeedMove, 1.f);
}

float TurnTowards(QVector2D point) {
    const QVector2D toPoint = point - Pools::Instance().CueBall()->GetScreenPosition();
    return ClockwiseAngle(CueAndGuidelines::Instance().GetPointerDirection(), toPoint);
}

}  // namespace

void PointerOperation::DragBegin(QVector2D position) {
    PoolCue::Instance().SetDragCue(true);
    ballPoint_ = Pools::Instance().CueBall()->GetScreenPosition();
    lastTouch_ = position;
}

void PointerOperation::Drag(QVector2D position, QVector2D delta) {
    const float turn = ClockwiseAngle(lastTouch_ - ballPoint_, position - ballPoint_) * FollowShare(delta);
    if (turn == 0) return;
    PoolGame::Rule()->RotateCue(std::copysign(std::clamp(std::abs(turn), kLeastStep, kGreatestStep), turn));
    lastTouch_ = position;
}

void PointerOperation::DragEnd() {
    PoolCue::Instance().SetDragCue(false);
}

void PointerOperation::PointerAt(QVector2D point) {
    PoolGame::Rule()->RotateCue(TurnTowards(point));
}

void PointerOperation::PointerAtWorld(QVector3D point) {
    PointerAt(Camera::Main().WorldToScreen(point));
}

float PointerOperation::GetRotationAngleAtWorld(QVector3D point) const {
    return TurnTowards(Camera::Main().WorldToScreen(point));
}
