#pragma once

#include "table/balls/pool_ball.h"

/// The cue ball: it is struck, reports what it hits, and can be taken in hand.
class WhiteBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
public:
    WhiteBall();

    QVector3D GetPosition() const { return Position(); }
    QVector2D GetScreenPosition() const;

    /// Names the ball that the coming strike is aimed at, if any, and the point that it should travel to. The rule
    /// hears of that ball at once, as the first contact.
    void setTarget(PoolBall* ball, QVector3D targetPos);
    /// Strikes along `fireDir` at `hitPoint`, a point of the world; off the centre line that gives spin.
    void fireBall(float powerScalar, QVector3D fireDir, QVector3D hitPoint);

    /// Lifts the ball, so that it can be carried through the others.
    void DisableRigidBody();
    void EnableRigidBody();
    bool IsLifted() const { return IsTrigger(); }

    /// Also puts it on the cue-ball spot.
    void Reset() override;

protected:
    void OnCollisionEnter(ColliderNode& other) override;

private:
    QPointer<PoolBall> targetBall_;
    QVector3D targetPos_;
    /// Where the aimed ball lay at the strike: its predicted line runs from here to `targetPos_`.
    QVector3D targetFrom_;
};
