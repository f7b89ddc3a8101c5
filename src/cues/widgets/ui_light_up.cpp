/*
 * Animates the brightness by passing each value of a tween to `SetLight`.
 */
#include "cues/widgets/ui_light_up.h"

Tween UILightUp::DoLightTo(float from, float to, float seconds) {
    return Tween::Value(this, from, to, seconds, [this](float light) { SetLight(light); }).Ease(QEasingCurve::Linear);
}
