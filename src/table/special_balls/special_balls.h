#pragma once

#include "platform/ui/label.h"
#include "table/balls/pool_ball.h"

/// A ball of a lucky-shot layout.
class LuckyBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
};

/// A ball with no powers, for layouts that want to tell it from the standard ones.
class OBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
};

/// An obstacle: potting it counts for nothing.
class JiangYouBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
};

/// Swallows the object balls that it rolls into.
class AbsorbBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
public:
    const std::vector<PoolBall*>& AbsorbList() const { return absorbed_; }

protected:
    void OnCollisionEnter(ColliderNode& other) override;

private:
    std::vector<PoolBall*> absorbed_;
};

/// Shatters the object balls that it rolls into. What becomes of them is up to the listeners.
class SingularityBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The path of a template.
    TUNED(QString, breakEffect, {})

    static Event<PoolBall*>& SingularityBreakBall();

protected:
    void OnCollisionEnter(ColliderNode& other) override;
};

/// Ends the game when it is potted.
class DemonBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
public:
    static Event<>& GameOverWithPotted();

    void Potted(PocketIndexes pocketIndex) override;
};

/// Counts down while it is on the table, and ends the game by exploding.
class BombBall : public PoolBall {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtTick)
    /// The path of a template.
    TUNED(QString, bombEffect, {})
    /// Seconds from the explosion to the end of the game.
    TUNED(float, timeToGameOver, 1)

    static Event<>& GameoverWithBoom();

    void Boom();
    void GameOverWithBoom();
    void CloseRenderer() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float timeRemain_ = 10;
    QPointer<Node> explosion_;
};

