#pragma once

#include "platform/physics/world_sprite.h"

/// The ring of one prize rank, with the burst that celebrates it.
class LuckyTargetRound : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
    /// Its outer edge, in world units.
    Q_PROPERTY(float radius READ Radius NOTIFY roundChanged)
public:
    /// 1 is the bullseye.
    TUNED(int, round, 1)
    WIRED(Node, sprCircle)
    WIRED(Node, parReward)

    float Radius() const;
    /// `callback` runs when the ring has faded to `alpha`.
    void Reward(float alpha, Callback<> callback);
    void Clear(float alpha);

protected:
    void Awake() override { parReward->SetActive(false); }
};

/// The rings on the cloth in which the lucky ball should stop.
class PoolLuckyTarget : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "LuckyTarget";

    WIRED_LIST(LuckyTargetRound, circles)

    /// The rank of a ball that rests this far from the centre; none outside the rings. An edge belongs to the inner
    /// ring.
    static std::optional<int> RankAt(float distance);

    /// Shows the ring of `rank` alone, and then runs `callback`.
    void Reward(int rank, Callback<> callback);
    void Clear();
    void ResetTarget();
};
