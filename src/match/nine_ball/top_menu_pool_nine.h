#pragma once

#include "match/hud/top_menu.h"

/// The HUD of nine-ball: one row of balls, which both seats play.
class TopMenuPoolNine : public TopMenuVersus {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(BallSlots, ballSlots)

    void UpdateBalls(const std::vector<PoolBall*>& balls) { ballSlots->UpdateBalls(balls); }
};
