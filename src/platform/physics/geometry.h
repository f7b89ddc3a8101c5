#pragma once

#include <LinearMath/btTransform.h>

#include <QQuaternion>
#include <optional>

#include "platform/physics/shape.h"

/// Exact distances and sweeps between a sphere and a shape, in double precision.
namespace geometry {

inline btVector3 ToBullet(QVector3D v) {
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBullet(QQuaternion q) {
    return btQuaternion(q.x(), q.y(), q.z(), q.scalar()).normalized();
}

inline QVector3D ToQt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}

inline QQuaternion ToQt(const btQuaternion& q) {
    return {float(q.w()), float(q.x()), float(q.y()), float(q.z())};
}

/// Where a point lies from a surface.
struct Separation {
    double distance;   ///< negative inside
    btVector3 normal;  ///< out of the surface, towards the point
};

struct Touch {
    double time;
    btVector3 normal;
};

Separation Separate(const Shape& shape, const btTransform& pose, const btVector3& point);

/// When a sphere moving in a straight line first presses into the shape at more than `minApproach`, if by `maxTime`.
std::optional<Touch> Sweep(const Shape& shape, const btTransform& pose, const btVector3& centre, double radius,
                           const btVector3& velocity, double maxTime, double minApproach);

/// Half the size of the upright box round the shape.
btVector3 HalfBounds(const Shape& shape, const btTransform& pose);

}  // namespace geometry
