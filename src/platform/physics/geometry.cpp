/*
 * Measures how far a point lies from a rounded box with holes, and builds the sweep of a sphere on
 * that. The point is turned into the shape's own axes, measured against the sharp-edged core, and
 * the rounding radius is then taken off. A sphere needs no case of its own, as it is a core
 * without size plus a radius.
 */
#include "platform/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace geometry {
namespace {

constexpr double kTouchingGap = 1e-9;
constexpr int kMaxSweepSteps = 48;  // a graze only halves its error with each step

Separation FromBox(const btVector3& halfExtents, const btVector3& point) {
    btVector3 nearest = point;
    nearest.setMax(-halfExtents);
    nearest.setMin(halfExtents);
    if (const double distance = point.distance(nearest); distance > 0) return {distance, (point - nearest) / distance};

    // Inside, the shallowest side counts: half extents (2, 1, 3) and a point at (0, 0.75, 0) give
    // -0.25 along +y.
    const btVector3 depths = halfExtents - point.absolute();
    const int axis = depths.minAxis();
    btVector3 normal(0, 0, 0);
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {-depths[axis], normal};
}

/// The nearest of a hole's rim and wall, for a point that is over or in the hole.
std::optional<Separation> FromHole(const Hole& hole, double top, const btVector3& point) {
    const btVector3 fromAxis(point.x() - hole.centre.x(), 0, point.z() - hole.centre.y());
    if (fromAxis.length2() >= hole.radius * hole.radius) return std::nullopt;

    // On the axis the whole wall is equally near, so any direction will do.
    const btVector3 outwards = fromAxis.fuzzyZero() ? btVector3(1, 0, 0) : fromAxis.normalized();
    // In a hole of radius 0.5, a point 0.3 from the axis and 0.15 above the top is 0.2 from the
    // rim sideways and 0.25 in all.
    const btVector3 offset = fromAxis - outwards * hole.radius + btVector3(0, std::max(point.y() - top, 0.0), 0);
    return Separation{offset.length(), offset.normalized()};
}

Separation FromCore(const Shape& shape, const btVector3& point) {
    for (const Hole& hole : shape.holes) {
        if (const auto separation = FromHole(hole, shape.halfExtents.y(), point)) return *separation;
    }
    return FromBox(ToBullet(shape.halfExtents), point);
}

}  // namespace

Separation Separate(const Shape& shape, const btTransform& pose, const btVector3& point) {
    const Separation core = FromCore(shape, pose.invXform(point));
    return {core.distance - shape.radius, pose.getBasis() * core.normal};
}

// Newton's method. The distance to a convex shape is convex along a line, so no step overshoots the first touch.
std::optional<Touch> Sweep(const Shape& shape, const btTransform& pose, const btVector3& centre, double radius,
                           const btVector3& velocity, double maxTime, double minApproach) {
    double time = 0;
    for (int step = 0; step < kMaxSweepSteps && time <= maxTime; ++step) {
        const auto [distance, normal] = Separate(shape, pose, centre + velocity * time);
        const double approach = -velocity.dot(normal);
        // Tested before the distance, so a sphere that touches the surface but moves away from it
        // is not reported.
        if (approach <= minApproach) return std::nullopt;
        if (distance - radius <= kTouchingGap) return Touch{time, normal};
        time += (distance - radius) / approach;
    }
    return std::nullopt;
}

btVector3 HalfBounds(const Shape& shape, const btTransform& pose) {
    return pose.getBasis().absolute() * ToBullet(shape.halfExtents) + btVector3(1, 1, 1) * shape.radius;
}

}  // namespace geometry
