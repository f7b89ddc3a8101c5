#pragma once

#include <QVector2D>
#include <QVector3D>
#include <array>

#include "platform/engine/screen.h"
#include "platform/physics/camera.h"

/// Geometry on the table's plane, which is x-z, and wrapping and rounding.
namespace MathTools {

/// `value` wrapped into the range from `min` up to but not including `max`.
float Roll(float min, float max, float value);
int Roll(int min, int max, int value);
/// To a multiple of `n`; an exact half rounds down.
int Round2Number(int x, int n);
int Round2Number(float x, int n);
QVector3D Clamp3(QVector3D value, QVector3D min, QVector3D max);
/// Degrees, 0 to 180.
float AngleBetween(QVector3D first, QVector3D second);
/// The two unit vectors at right angles to `v`; first the one whose y is not negative.
std::array<QVector2D, 2> PerpendicularVector2D(QVector2D v);
/// The distance with the heights left out.
float DistanceBetween(QVector3D first, QVector3D second);
QVector3D RandomPointOnUnitCircle(float radius);

/// Where a point of the table is seen, in interface world units.
inline QVector2D World2UI(QVector3D point) {
    return Screen::ToWorld(Camera::Main().WorldToScreen(point));
}

}  // namespace MathTools

/// Maps points of the design layout to the screen as it is.
struct MatrixMoving {
    QVector2D scale{1, 1};
    QVector2D offset;

    QVector2D Translate(QVector2D point) const { return point * scale + offset; }
};
