#pragma once

#include <QVector2D>
#include <QVector3D>

/// What touches on the table do. Positions are screen points; the base ignores them all.
class IAreaOperation {
public:
    virtual ~IAreaOperation() = default;

    virtual void DragBegin(QVector2D /*position*/) {}
    virtual void Drag(QVector2D /*position*/, QVector2D /*delta*/) {}
    virtual void DragEnd() {}
    virtual void Click(QVector2D /*position*/) {}
};

/// Aims: a drag turns the cue as the finger goes round the cue ball, a tap points it.
class PointerOperation : public IAreaOperation {
public:
    void DragBegin(QVector2D position) override;
    /// A slow drag, told by its small `delta`, turns the cue by only a share of the angle that the finger sweeps.
    void Drag(QVector2D position, QVector2D delta) override;
    void DragEnd() override;
    void Click(QVector2D position) override { PointerAt(position); }

    void PointerAt(QVector2D point);
    void PointerAtWorld(QVector3D point);
    /// The clockwise turn, -180 to 180 degrees, that points the cue at a place on the table.
    float GetRotationAngleAtWorld(QVector3D point) const;

private:
    QVector2D ballPoint_;
    QVector2D lastTouch_;
};
