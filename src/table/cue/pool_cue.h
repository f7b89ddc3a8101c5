#pragma once

#include <QQuaternion>
#include <QVector3D>

#include "platform/engine/tween.h"
#include "shell/core/mono_singleton.h"

class PoolBall;

/// The cue: it sits on the cue ball, finds what it points at, and strikes. `CueAndGuidelines` draws it.
///
/// Angles are degrees about the vertical, clockwise seen from above; at 0 the cue points up the screen.
class PoolCue : public MonoSingleton<PoolCue, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Marks the predicted point, for whoever works on the aim assist.
    WIRED(Node, ballTarget)

    /// Where the cue points, from 0 up to 360.
    float LocalCueAngle() const { return yaw_; }
    /// Points the cue at once, ending any turn under way.
    void SetLocalCueAngle(float yaw);
    QVector3D Forward() const;
    void Rotate(float angle);
    /// Swings to `yaw` by the shortest way.
    void TurnTo(float yaw, float seconds);
    /// Shows the cue and, a moment later, swings it to `target`. An `eulerAngle` other than 0 stands in for its yaw.
    void ResetCueAngle(QVector3D target, float eulerAngle, float time);

    /// Raises the butt for a masse shot, 0 to 90.
    void VerticalRotate(float angle) { masse_ = angle; }
    /// Moves the tip right of and above the ball's centre, in fractions of `SidingRange`.
    void Siding(QVector2D sideOffset) { sidingOffset_ = sideOffset; }
    /// How far off centre the present player's cue can strike, in the cue's own units.
    float SidingRange() const;
    QVector3D StrikeDirection() const;
    /// Where the tip meets the cue ball; its centre when the tip would miss.
    QVector3D GetHitPoint() const;

    /// Whether the table is waiting for a shot.
    bool IsRotate() const;
    /// While the player drags on the table, the cue aims whatever the table is doing.
    void SetDragCue(bool dragging) { isDrag_ = dragging; }
    /// Finds what the cue points at and lays the guide lines out.
    void HandleRotate();
    /// The ball aimed at; null for a cushion.
    PoolBall* TargetBall() const;
    /// The point towards which the aimed ball will travel.
    QVector3D TargetPosition() const { return targetPos_; }

    void Fire(float power);
    void Show();
    void Hide();

protected:
    void LateUpdate() override;

private:
    Routine WaitingRotateCue(QVector3D target, float eulerAngle, float time);
    QQuaternion StrikeRotation() const;
    void AimAtNothing(QVector3D origin);
    void PredictPath(const PoolBall& ball, QVector3D ghost);
    void FavourNearbyPocket(const PoolBall& ball);

    float yaw_ = 90;
    float masse_ = 0;
    QVector2D sidingOffset_;
    bool isDrag_ = false;
    QPointer<PoolBall> targetBall_;
    QVector3D targetPos_;
    Tween turn_;
};
