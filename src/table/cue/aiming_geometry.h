#pragma once

#include <QVector3D>

class PocketTrigger;
class PoolBall;

/// Where to aim in order to pot a ball.
namespace SupportTools {

/// Where the cue ball's centre must be at the contact to send `ball` into `pocket`.
QVector3D GetHitPoint(const PoolBall& ball, const PocketTrigger& pocket);
/// From the cue ball to that point; not normalised.
QVector3D GetPointerDirWithTargetBallAndTargetPocket(const PoolBall& ball, const PocketTrigger& pocket);
/// The same, in interface world units.
QVector2D GetPointerDirWithTargetBallAndTargetPocketUI(const PoolBall& ball, const PocketTrigger& pocket);

}  // namespace SupportTools
