#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/engine/resources.h"
#include "shell/core/mono_singleton.h"
#include "table/balls/white_ball.h"
#include "table/pockets/pocket_trigger.h"

/// The table's registry: it knows the balls and pockets below it, racks and re-spots balls, and answers questions
/// about where they lie.
class Pools : public MonoSingleton<Pools, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
    /// Balls 3 to 8 are dressed as the snooker colours, plain and without numbers.
    Q_PROPERTY(bool snooker READ IsSnooker NOTIFY snookerChanged)
public:
    using BallList = std::vector<PoolBall*>;

    WIRED(WorldNode, cueBallOrigin)
    /// The rack spot: the middle of the third row.
    WIRED(WorldNode, black8Origin)
    WIRED(WorldNode, centerOrigin)
    /// The spots of the snooker colours, balls 3 to 8.
    WIRED_LIST(WorldNode, snookerOrigin)
    /// The parent of whatever a mode adds to the table.
    WIRED(WorldNode, otherObjects)

    WhiteBall* CueBall() const { return qobject_cast<WhiteBall*>(GetBall(0)); }
    /// One of the sixteen standard balls; null for any other number.
    PoolBall* GetBall(int id) const;
    BallList BallsArray() const;
    BallList CustomBallsArray() const;
    /// The standard balls, then the custom ones.
    BallList AllBall() const;
    /// The balls at rest whose numbers lie from `min` to `max`.
    BallList GetBalls(int min, int max) const;
    BallList GetSolidBalls() const { return GetBalls(1, 7); }
    BallList GetStripeBalls() const { return GetBalls(9, 15); }
    BallList GetBlackBall() const { return GetBalls(8, 8); }
    BallList GetSolidAndStripeBalls() const;
    /// The picture of ball 1 to 15.
    static Sprite BallIcon(int id) { return QStringLiteral("BallsIcon/%1").arg(id); }
    /// In the order of their indexes.
    const std::vector<PocketTrigger*>& PocketTriggers() const { return pocketTriggers_; }

    /// Lays a new ball on the cloth from the template named after `type`, and registers it as the custom ball `id`.
    /// Null when there is no such template.
    PoolBall* AddCustomBall(BallType type, int id, QVector3D position);

    void InitBall();
    /// Readies the balls and racks them for 8-ball.
    void JoinGame();
    void DisableStandardBalls() { SetStandardBallsActive(false); }
    void EnableStandardBalls() { SetStandardBallsActive(true); }
    void AllBallsKinematic(bool cueBallKinematic);
    void AllBallsNonKinematic();

    /// Racks the triangle in a random order, filling it from the back.
    void ResetAllBalls(bool pottedOnly, bool blackOnSpot);
    /// Racks the diamond and returns its nine balls.
    BallList ResetBallPool9();
    /// Lays out snooker: dresses balls 3 to 8 as the colours, returns them and adds the reds to `redballs`.
    BallList ResetSnooker(BallList& redballs);
    bool IsSnooker() const { return snooker_; }
    void ResetEightBall();
    PoolBall* PutBallSnooker(int id);
    void ResetCueBall();
    /// Moves every ball out of the triangle's way.
    void CheckAnyBallInTheResetBallArea();
    /// Places the ball at `point` or as near as is free towards the head rail, and advances `point` for the next ball.
    void PutBallToThePoint(PoolBall& ball, QVector3D& point);
    /// Whether a ball put at `point` would touch another, `ignored` aside.
    bool RayCastSnookerBall(QVector3D point, const PoolBall* ignored = nullptr) const;

    /// Of the present placement bounds, along x and z.
    QVector2D GetTableSize() const;
    /// The present placement bounds, at the cue ball's height.
    std::pair<QVector3D, QVector3D> GetTableMinAndMaxPoints() const;
    /// Whether the ball is far enough from every pocket for the aim assist.
    bool IsControlBall(const PoolBall& ball) const;
    static float PocketDistane(const PoolBall& ball, const PocketTrigger& pocket);
    /// Those of `balls` that hang over a pocket, each with its pocket.
    std::vector<std::pair<PoolBall*, PocketTrigger*>> BallNearPockets(const BallList& balls) const;
    /// The pocket that a newcomer's shot towards `target` is helped into; null for none.
    PocketTrigger* CheckTargetNearPocket(QVector3D target) const;

    void ResetFocusBall();
    /// Shows every pocket as one that may be called.
    void BeginCallPocket();
    /// Marks this pocket alone as called; `None` clears every mark.
    void CallPocket(PocketIndexes index);

signals:
    void snookerChanged();

protected:
    void Init() override;

private:
    void SetStandardBallsActive(bool active);
    /// `spot` if it is free, else a free point on the table close to it.
    QVector3D FreeSpotNear(QVector3D spot, const PoolBall& ball) const;

    std::map<int, PoolBall*> balls_;
    std::map<int, QPointer<PoolBall>> customBalls_;
    std::vector<PocketTrigger*> pocketTriggers_;
    bool snooker_ = false;
};
