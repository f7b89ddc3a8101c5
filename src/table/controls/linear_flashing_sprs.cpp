/*
 * Highlights the arrow whose index equals the scaled, rounded time modulo the count: at frequency
 * 1, 5.2 seconds picks arrow 1 of four.
 */
#include "table/controls/linear_flashing_sprs.h"

#include <cmath>

void LinearFlashingSprs::Paint(DoubleChannelSprite& arrow, int index, int count, float seconds) const {
    const bool highlighted = std::lrint(frequency * (offset + seconds)) % count == index;
    arrow.channelA->SetColor(colorParrent);
    arrow.channelB->SetColor(highlighted ? colorChildSpecial : colorChildNormal);
}
