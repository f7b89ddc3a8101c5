#pragma once

#include "platform/engine/node.h"
#include "platform/engine/tween.h"

/// Brightens what it draws by `light`; `KitLightUp` draws whatever it holds this way, `KitCard` a card.
class UILightUp : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// 1 leaves the colours as they are; 2 washes them most of the way to white.
    OBSERVED(float, light, Light, 1)

    /// Linear, as a flash fades evenly.
    Tween DoLightTo(float from, float to, float seconds);
};
