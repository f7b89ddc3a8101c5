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
    /// Gives each ball the slot of its index. That of a potted ball is empty, as are those left over.
    void UpdateBalls(const std::vector<PoolBall*>& balls);
    void Clear() { UpdateBalls({}); }
};
