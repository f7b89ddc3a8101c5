/*
 * Converts screen points to unit-circle offsets and glides the dot to an offset.
 */
#include "table/controls/siding_anchor.h"

#include "platform/engine/tween.h"

namespace {

constexpr float kGlideSeconds = 0.2f;

}  // namespace

QVector2D SidingAnchor::OffsetAt(QVector2D screenPoint) const {
    // ScreenToLocal is relative to the dot, so its own position is added.
    const QVector2D offset = (LocalPosition() + ScreenToLocal(screenPoint)) / Reach();
    return offset.length() > 1 ? offset.normalized() : offset;
}

void SidingAnchor::GlideTo(QVector2D offset) {
    Tween::Kill(this);
    Tween::LocalMove(this, offset * Reach(), kGlideSeconds);
}
