#pragma once

#include "platform/engine/node.h"

/// The dot that marks where the tip will meet the cue ball. It glides to each new place.
class SidingAnchor : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The distance from the centre that means full spin.
    static constexpr float kMaxOffset = 33;

    /// The dot on the spin button, which moves along with this one.
    WIRED(Node, twin)

    void SetTargetPosition(QVector2D position);
};
