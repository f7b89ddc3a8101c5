#pragma once

#include "platform/engine/node.h"

/// One straight line of the aiming overlay: a crisp `outline` within a soft `glow`.
class GuideLine : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, glow)
    WIRED(Node, outline)

    /// From the screen point `start`, along the unit vector `direction`.
    void Lay(QVector2D start, QVector2D direction, float length);
    void SetFade(float alpha);
};
