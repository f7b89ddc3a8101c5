#pragma once

#include <vector>

#include "platform/ui/picture.h"

class PoolBall;

/// One place for a ball's icon.
class IBallSlot : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgBall)

    void ParseBall(int id);
    void Potted(bool isPotted) { imgBall->SetActive(!isPotted); }
    void Clear() { Potted(true); }
};

/// A row of ball icons: the `IBallSlot`s below it, in their order.
class BallSlots : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Shows the balls from the first slot on, and clears the rest.
    void UpdateBalls(const std::vector<PoolBall*>& balls);
    /// Each ball keeps its own slot, which is cleared once it is potted.
    void UpdateNineBalls(const std::vector<PoolBall*>& balls);
    void Clear() { UpdateBalls({}); }
};
