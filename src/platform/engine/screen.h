#pragma once

#include <QPointF>
#include <QVector2D>

/// The canvas: at least 1280 x 720 units, widened or heightened to fill the window.
/// Screen points are canvas units from the bottom-left corner, whatever the window's size in pixels.
namespace Screen {

inline constexpr float kDesignWidth = 1280;
inline constexpr float kDesignHeight = 720;

float Width();
float Height();
/// Device pixels in one canvas unit.
float PixelsPerUnit();

/// Between screen points and interface world units, which count from the centre.
QVector2D ToWorld(QVector2D point);
QVector2D FromWorld(QVector2D position);
/// Between screen points and Qt's window coordinates.
QPointF ToWindow(QVector2D point);
QVector2D FromWindow(QPointF point);

}  // namespace Screen
