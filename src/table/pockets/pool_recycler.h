#pragma once

#include "platform/physics/collider_node.h"

class PocketTrigger;

/// The trigger under a pocket: it tells the rule which ball fell, and sends the ball to the tray.
class PoolRecycler : public ColliderNode {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetPocket(PocketTrigger* pocket) { pocket_ = pocket; }

protected:
    void OnTriggerEnter(ColliderNode& other) override;

private:
    PocketTrigger* pocket_ = nullptr;
};
