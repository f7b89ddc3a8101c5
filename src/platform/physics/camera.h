#pragma once

#include <QVector2D>
#include <QVector3D>

/// Looks straight down on the 3D world without perspective: x runs to the right of the screen and z up it.
/// A larger canvas shows more of the world at the same scale.
struct Camera {
    static Camera& Main();

    /// Canvas units in one world unit.
    float Scale() const;
    /// How far a step in the world moves on the canvas, y-up.
    QVector2D Project(QVector3D step) const { return QVector2D(step.x(), step.z()) * Scale(); }

    QVector2D WorldToScreen(QVector3D point) const;
    /// The point under a screen point, at the camera's own height.
    QVector3D ScreenToWorld(QVector2D point) const;

    QVector3D position;
    /// Half the height, in world units, of what a canvas of the design size shows.
    float orthographicSize = 5;
};
