/*
 * Converts between world and canvas by scaling the step from the camera's position and counting it
 * from the middle of the screen.
 */
#include "platform/physics/camera.h"

#include "platform/engine/screen.h"
#include "platform/engine/world.h"

namespace {

QVector2D ScreenCentre() {
    return QVector2D(Screen::Width(), Screen::Height()) / 2;
}

}  // namespace

Camera& Camera::Main() {
    return World::Local<Camera>();
}

float Camera::Scale() const {
    // A design height of 1000, say, and a size of 5 would give 100.
    return Screen::kDesignHeight / (2 * orthographicSize);
}

QVector2D Camera::WorldToScreen(QVector3D point) const {
    return ScreenCentre() + Project(point - position);
}

QVector3D Camera::ScreenToWorld(QVector2D point) const {
    const QVector2D step = (point - ScreenCentre()) / Scale();
    return position + QVector3D(step.x(), 0, step.y());
}
