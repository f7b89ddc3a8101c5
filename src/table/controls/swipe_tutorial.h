#pragma once

#include "table/controls/linear_flashing_sprs.h"

/// The hint that a swipe turns the cue: rows of arrows round the cue ball, with a hand for beginners.
class SwipeTutorial : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "SWIPEOVERLAY";

    WIRED_LIST(LinearFlashingSprs, flashingArrows)
    WIRED(Node, hand)

    void Show(bool haveHand);
    void Hide();
    void SetClockwise(bool isClockwise);
};
