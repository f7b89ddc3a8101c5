/*
 * Converts the bottom-left pixel to world units and scales the design layout to the extent
 * mirrored about the origin.
 */
#include "shell/widgets/canvas_corner.h"

#include "platform/engine/screen.h"

QVector2D CanvasCorner::BottomLeft() const {
    return Screen::ToWorld({0, 0});
}

MatrixMoving CanvasCorner::CalculateScreen() const {
    const QVector2D designSize = QVector2D(Screen::kDesignWidth, Screen::kDesignHeight) / kWorldUnit;
    return {.scale = (TopRight() - BottomLeft()) / designSize};
}
