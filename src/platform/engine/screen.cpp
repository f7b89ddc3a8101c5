/*
 * Converts between y-up canvas points, world units and y-down window coordinates, reading the
 * current world's canvas on each call.
 */
#include "platform/engine/screen.h"

#include <QQuickWindow>

#include "platform/engine/world.h"

namespace Screen {
namespace {

const Node& Canvas() {
    return *World::Current().Canvas();
}

}  // namespace

float Width() {
    return float(Canvas().width());
}
float Height() {
    return float(Canvas().height());
}
float PixelsPerUnit() {
    return float(Canvas().scale() * World::Current().Window()->effectiveDevicePixelRatio());
}

QVector2D ToWorld(QVector2D point) {
    // On a 1280 x 720 canvas, (712, 360) is 72 units right of centre and gives (1, 0).
    return (point - Canvas().Size() / 2) / Node::kWorldUnit;
}
QVector2D FromWorld(QVector2D position) {
    return position * Node::kWorldUnit + Canvas().Size() / 2;
}

QPointF ToWindow(QVector2D point) {
    // At scale 1.5 on a canvas 720 high, (0, 0) becomes (0, 1080), the bottom of the window.
    return QPointF(point.x(), Canvas().height() - point.y()) * Canvas().scale();
}

QVector2D FromWindow(QPointF point) {
    const QPointF onCanvas = point / Canvas().scale();
    return {float(onCanvas.x()), float(Canvas().height() - onCanvas.y())};
}

}  // namespace Screen
