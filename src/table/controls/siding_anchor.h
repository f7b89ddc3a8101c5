#pragma once

#include "platform/engine/node.h"

/// The dot that marks, on the picture of a ball that is its parent, where the tip will strike.
///
/// Its place is an offset within the unit circle; at the rim of that, the dot touches the rim of the ball.
class SidingAnchor : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The offset nearest to a screen point.
    QVector2D OffsetAt(QVector2D screenPoint) const;
    void GlideTo(QVector2D offset);

private:
    float Reach() const { return float(parentItem()->width() - width()) / 2; }
};
