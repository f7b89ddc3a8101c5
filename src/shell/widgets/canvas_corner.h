#pragma once

#include "shell/core/mono_singleton.h"
#include "shell/utilities/math_tools.h"

/// Measures the screen against the design layout, in interface world units.
class CanvasCorner : public MonoSingleton<CanvasCorner, Lifetime::Scene> {
public:
    static constexpr float RATIO_SCENE_BASE = 1.77777f;

    QVector2D BottomLeft() const;
    QVector2D TopRight() const { return -BottomLeft(); }
    float SceneRatio() const { return TopRight().x() / TopRight().y(); }
    /// Maps a point of the design layout to the screen as it is now.
    MatrixMoving CalculateScreen() const;
};
