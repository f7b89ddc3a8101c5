/*
 * Finds the aim that pots a ball from the line between the ball and the pocket's best point.
 */
#include "table/cue/aiming_geometry.h"

#include "shell/utilities/math_tools.h"
#include "table/scene/pools.h"

namespace SupportTools {

QVector3D GetHitPoint(const PoolBall& ball, const PocketTrigger& pocket) {
    const QVector3D centre = ball.Position();
    // Two radii from the ball on the side away from the pocket: with the ball at x 0, radius 0.1
    // and the pocket at x 5, this is x -0.2.
    return centre + (centre - pocket.GetBestPoint(centre)).normalized() * 2 * ball.GetRadius();
}

QVector3D GetPointerDirWithTargetBallAndTargetPocket(const PoolBall& ball, const PocketTrigger& pocket) {
    return GetHitPoint(ball, pocket) - Pools::Instance().CueBall()->Position();
}

QVector2D GetPointerDirWithTargetBallAndTargetPocketUI(const PoolBall& ball, const PocketTrigger& pocket) {
    return MathTools::World2UI(GetHitPoint(ball, pocket)) -
           MathTools::World2UI(Pools::Instance().CueBall()->Position());
}

}  // namespace SupportTools
