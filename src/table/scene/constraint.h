#pragma once

#include <QVector3D>

#include "shell/core/mono_singleton.h"

/// An upright box in the world.
struct Bounds {
    QVector3D min;
    QVector3D max;

    bool Contains(QVector3D point) const;
    /// Moved inwards by `margin` on x and z.
    Bounds Shrunk(float margin) const;
};

/// Where the cue ball may be placed by hand: the head of the table for the break, anywhere afterwards.
class Constraint : public MonoSingleton<Constraint, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The corners between the cushions' faces.
    TUNED(QVector3D, tableMin, QVector3D(-12.63f, 0, -2.5f))
    TUNED(QVector3D, tableMax, QVector3D(-2.56f, 0, 2.5f))
    TUNED(QVector3D, firstRoundMin, tableMin)
    TUNED(QVector3D, firstRoundMax, tableMax)

    /// Keeps a ball of this radius clear of the cushions.
    void SetAdjustment(float radius) { adjustment_ = radius; }
    /// The limits of a ball's centre in this turn.
    QVector3D min() const { return Present().min; }
    QVector3D max() const { return Present().max; }
    /// The limits of a ball's centre in any turn but the first.
    Bounds WholeTable() const { return Bounds{tableMin, tableMax}.Shrunk(adjustment_); }
    /// Where the bot may place the cue ball.
    Bounds GetRect() const;

private:
    Bounds Present() const;

    float adjustment_ = 0;
};
