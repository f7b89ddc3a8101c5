#pragma once

#include <QQuaternion>
#include <QVector3D>

#include "platform/engine/node.h"

/// The directions of the 3D world. Seen through the camera, forward is up the screen.
namespace Axis {
inline constexpr QVector3D kRight{1, 0, 0};
inline constexpr QVector3D kUp{0, 1, 0};
inline constexpr QVector3D kForward{0, 0, 1};
}  // namespace Axis

/// A node with a pose in the 3D world, drawn where the camera sees it. Its local pose counts from its parent when that
/// is a `WorldNode`; any other parent must be centred on the screen. Plain children are laid out in canvas units.
///
/// Angles are degrees; a positive yaw is clockwise seen from above.
class WorldNode : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D localPosition READ LocalPosition3D WRITE SetLocalPosition3D NOTIFY localPositionChanged)
    Q_PROPERTY(QVector3D localEuler READ LocalEuler WRITE SetLocalEuler)
    Q_PROPERTY(float localScale READ LocalScale3D WRITE SetLocalScale3D)
    /// Canvas units in one world unit.
    Q_PROPERTY(float unit READ Unit CONSTANT)
public:
    virtual QVector3D Position() const;
    virtual QQuaternion Orientation() const;
    void SetPosition(QVector3D position);
    /// Moves it over the x-z plane and keeps its height.
    void SetPlanePosition(QVector3D position);
    void SetOrientation(QQuaternion orientation);

    /// The local pose as it was last set; the simulation's moves do not show here.
    QVector3D LocalPosition3D() const { return localPosition_; }
    QQuaternion LocalOrientation() const { return localOrientation_; }
    QVector3D LocalEuler() const { return localOrientation_.toEulerAngles(); }
    float LocalScale3D() const { return localScale_; }
    void SetLocalPosition3D(QVector3D position);
    void SetLocalOrientation(QQuaternion orientation);
    void SetLocalEuler(QVector3D degrees) { SetLocalOrientation(QQuaternion::fromEulerAngles(degrees)); }
    /// Scales the local positions of its children and the size of a sprite, never a collider.
    void SetLocalScale3D(float scale);

    QVector3D Forward() const { return Orientation() * Axis::kForward; }
    QVector3D Right() const { return Orientation() * Axis::kRight; }
    /// The heading of `Forward`, from 0 up to 360.
    float Yaw() const;
    void SetYaw(float degrees) { SetOrientation(QQuaternion::fromAxisAndAngle(Axis::kUp, degrees)); }
    void RotateAround(QVector3D point, QVector3D axis, float degrees);
    QVector3D TransformPoint(QVector3D local) const;

    float Unit() const;

signals:
    void localPositionChanged();

protected:
    /// The pose that the local poses of it and its ancestors add up to.
    QVector3D ComposedPosition() const;
    QQuaternion ComposedOrientation() const;
    float ComposedScale() const;

    /// It, or an ancestor, was given another place or orientation.
    virtual void OnMoved() { DrawAt(Position()); }
    virtual void OnTurned() {}
    void DrawAt(QVector3D position);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    WorldNode* WorldParent() const { return qobject_cast<WorldNode*>(parentItem()); }
    void Refresh();
    void RefreshChildren();

    QVector3D localPosition_;
    QQuaternion localOrientation_;
    float localScale_ = 1;
};
