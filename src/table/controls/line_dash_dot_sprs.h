#pragma once

#include "table/controls/double_channel_sprite_animator.h"

/// The dotted line of the first lesson, along which a wave of colour runs.
class LineDashDotSprs : public DoubleChannelSpriteAnimator {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "TUTLINE";

    /// Table units between the dots.
    TUNED(float, distanceDot, 0.25f)
    // Radians by which the wave advances in a second, and from one dot to the next.
    TUNED(float, colorByTimeIntensity, -10)
    TUNED(float, colorByOrderIntensity, 0.5f)

    void MakeLine(QVector3D start, QVector3D end);

protected:
    void Paint(DoubleChannelSprite& dot, int index, int count, float seconds) const override;
};
