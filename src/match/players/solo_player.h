#pragma once

#include "match/players/pool_player.h"

/// The only seat of a mode that is played alone: every turn opens the shot controls.
class SoloPlayer : public PoolPlayer {
    Q_OBJECT
    QML_ANONYMOUS
public:
    void BeginTurn(int turnIndex, float time, float totalTime) override;
};
