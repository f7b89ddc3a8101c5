/*
 * Keeps a ball's shadow flat and pushes it away from the lamp by 0.0015 of their separation, so 2
 * units give 0.003.
 */
#include "table/balls/ball_shadow_renderer.h"

#include "platform/engine/world.h"

namespace {

/// Of the ball's distance from the lamp.
constexpr float kShadowShift = 0.0015f;

struct Lamp {
    QVector3D point;
};

}  // namespace

QVector3D& LightSource::Point() {
    return World::Local<Lamp>().point;
}

void BallShadowRenderer::Update() {
    QVector3D shift = (Position() - LightSource::Point()) * kShadowShift;
    shift.setY(shadowRenderer->LocalPosition3D().y());
    // The ball's turning tilts the shadow too, so an unchanged shift alone is not enough to skip
    // the work.
    if (shift == shadowRenderer->LocalPosition3D() && qFuzzyCompare(Orientation().scalar(), 1.0f)) return;
    SetOrientation({});
    shadowRenderer->SetLocalPosition3D(shift);
}
