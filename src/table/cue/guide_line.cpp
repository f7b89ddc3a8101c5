#include "table/cue/guide_line.h"

#include <QtMath>

namespace {

/// The outline stays solid until the line has all but faded.
constexpr float kOutlineBoost = 10;

}  // namespace

void GuideLine::Lay(QVector2D start, QVector2D direction, float length) {
    setWidth(length);
    SetRotation(qRadiansToDegrees(std::atan2(direction.y(), direction.x())));
    SetScreenPosition(start + direction * length / 2);
}

void GuideLine::SetFade(float alpha) {
    glow->SetAlpha(alpha);
    outline->SetAlpha(kOutlineBoost * alpha);
}
