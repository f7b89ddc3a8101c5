#pragma once

#include "platform/physics/world_node.h"
#include "shell/core/mono_singleton.h"

class PoolBall;

/// The return tray. Potted balls wait unseen at its entry and roll down it one after another, as long as there is
/// room for them.
class BallStorageRack : public MonoSingleton<BallStorageRack, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(WorldNode, entry)
    /// A point down the tray, at which balls are launched.
    WIRED(WorldNode, forcePoint)
    /// Units per second.
    TUNED(float, ballInitForceStrength, 2)
    TUNED(float, ballMaxSpeed, 2.5f)
    /// Seconds between two balls.
    TUNED(float, timeInterval, 1)

    void AddBall(PoolBall& ball);
    void Remove(PoolBall& ball);
    /// Takes off a ball whatever the tray attached to it.
    static void ReleaseHold(PoolBall& ball);

protected:
    void Init() override { secondsToRelease_ = timeInterval; }
    void Update() override;

private:
    bool IsEntryClear(const PoolBall& ball) const;
    void Launch(PoolBall& ball) const;

    float secondsToRelease_ = 0;
    QList<QPointer<PoolBall>> queue_;
};
