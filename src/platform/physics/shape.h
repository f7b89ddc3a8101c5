#pragma once

#include <QVector2D>
#include <QVector3D>
#include <vector>

/// A round shaft that runs vertically through a shape.
struct Hole {
    QVector2D centre;  ///< x and z, from the shape's centre
    float radius = 0;
};

/// A box grown by a radius on every side. No box makes a sphere, no radius a sharp box, a flat box a wall with round
/// ends: one exact distance function serves contacts, impacts and casts alike.
struct Shape {
    QVector3D halfExtents;
    float radius = 0;
    std::vector<Hole> holes;
};

/// How a surface grips and bounces. A ball takes on the values of a fixed surface; two balls use the lesser of theirs.
struct PhysicMaterial {
    float friction = 0.05f;
    float restitution = 0;
};
