/*
 * Wraps, rounds and clamps plain values and works out angles, perpendiculars and distances.
 * Results depend on the arguments alone, except for the random point, which draws from the shared
 * generator.
 */
#include "shell/utilities/math_tools.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/random.h"

namespace MathTools {

float Roll(float min, float max, float value) {
    if (max <= min) return min;
    if (value >= min && value < max) return value;
    const float rolled = value - (max - min) * std::floor((value - min) / (max - min));
    // Rounding can land the result exactly on max, which is outside the range, so that case
    // becomes min.
    return rolled >= min && rolled < max ? rolled : min;
}

int Roll(int min, int max, int value) {
    const int span = max - min;
    // The remainder of a negative number is negative, so span is added before a second remainder:
    // Roll(0, 5, -1) goes from -1 to 4.
    return span > 0 ? min + ((value - min) % span + span) % span : min;
}

int Round2Number(int x, int n) {
    return n ? x - x % n + (x % n > n / 2 ? n : 0) : x;
}
int Round2Number(float x, int n) {
    return Round2Number(int(std::nearbyint(x)), n);
}

QVector3D Clamp3(QVector3D value, QVector3D min, QVector3D max) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::max(min[axis], std::min(value[axis], max[axis]));
    return value;
}

/// An arc cosine would lose the small angles of a straight shot, or leave its domain there.
float AngleBetween(QVector3D first, QVector3D second) {
    return qRadiansToDegrees(
        std::atan2(QVector3D::crossProduct(first, second).length(), QVector3D::dotProduct(first, second)));
}

std::array<QVector2D, 2> PerpendicularVector2D(QVector2D v) {
    const QVector2D left = QVector2D(-v.y(), v.x()).normalized();
    // For (3, 4) left is (-0.8, 0.6) and stays; for (-3, 4) it is (-0.8, -0.6) and is flipped.
    const QVector2D first = v.x() < 0 ? -left : left;
    return {first, -first};
}

float DistanceBetween(QVector3D first, QVector3D second) {
    return std::hypot(first.x() - second.x(), first.z() - second.z());
}

QVector3D RandomPointOnUnitCircle(float radius) {
    const float angle = Random::Main().Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::sin(angle) * radius, 0, std::cos(angle) * radius};
}

}  // namespace MathTools
