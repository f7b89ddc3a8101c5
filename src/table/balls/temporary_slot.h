#pragma once

#include "platform/physics/world_node.h"

class PoolBall;

/// A place out of sight where balls that have been swallowed are parked.
class TemporarySlot : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Does nothing in a scene without a slot.
    static void Add(PoolBall& ball);

protected:
    void Awake() override;
};
