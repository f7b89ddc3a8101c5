#pragma once

#include "platform/physics/collider_node.h"
#include "table/pockets/pocket_indexes.h"
#include "table/pockets/pool_recycler.h"

class CallPocket;
class PoolBall;

/// One pocket: the points that shots aim at, its call marker, and the trigger that hears a ball begin to fall.
class PocketTrigger : public ColliderNode {
    Q_OBJECT
    QML_ELEMENT
public:
    TUNED(PocketPlace::PocketIndexes, pocketIndex, PocketIndexes::None)
    WIRED(PoolRecycler, recycler)
    WIRED(WorldNode, realPosition)
    WIRED(WorldNode, pointer)
    /// Decoys: a ball sent at one of these misses the pocket.
    WIRED_LIST(WorldNode, fakePointers)
    /// Closes the pocket while `debugMode` is set.
    WIRED(Node, block)
    TUNED(bool, debugMode, false)

    PocketIndexes PocketIndex() const { return pocketIndex; }
    /// The aiming point.
    QVector3D pointerPosition() const { return pointer->Position(); }
    /// A decoy point, drawn at random.
    QVector3D FakePositionTrigger() const;
    /// The aiming point, or for a ball that is all but on it, the middle of the pocket.
    QVector3D GetBestPoint(QVector3D refPoint) const;
    QVector3D GetRealPosition() const { return realPosition->Position(); }

    /// The scene's marker for this pocket; null when it has none.
    CallPocket* Marker();
    /// Marks it as the called pocket.
    void CallPoket();
    /// Marks it as one that may be called.
    void ShowCallPoket();
    void ClearCallPocket();

    /// The ball has fallen through, and will sound again when it next drops in.
    void Forget(const PoolBall& ball);

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(ColliderNode& other) override;

private:
    QPointer<Node> marker_;
    QList<QPointer<const PoolBall>> fallingBalls_;
};
