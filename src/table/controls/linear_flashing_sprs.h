#pragma once

#include "table/controls/double_channel_sprite_animator.h"

/// A row of arrows along which one highlighted arrow runs.
class LinearFlashingSprs : public DoubleChannelSpriteAnimator {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Arrows a second.
    TUNED(float, frequency, 1)
    /// Seconds by which the row runs ahead.
    TUNED(float, offset, 0)
    TUNED(QColor, colorParrent, Qt::black)
    TUNED(QColor, colorChildNormal, Qt::white)
    TUNED(QColor, colorChildSpecial, Qt::red)

protected:
    void Paint(DoubleChannelSprite& arrow, int index, int count, float seconds) const override;
};
