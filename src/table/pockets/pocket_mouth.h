#pragma once

#include "platform/physics/collider_node.h"

/// The funnel at a pocket's lip: it draws in every ball that reaches it, but for the very fastest, so none hangs there.
class PocketMouth : public ColliderNode {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Units per second at which the slowest and the fastest balls are drawn in.
    TUNED(float, speedLow, 1.2f)
    TUNED(float, speedHigh, 5)

protected:
    void OnTriggerEnter(ColliderNode& other) override;
};
