#pragma once

#include "cues/collection/shop_cue_configs.h"
#include "platform/engine/node.h"
#include "platform/engine/tween.h"

/// A playing card, drawn by the shader of `KitCard`: a background, and across it the picture of a cue.
class UICardCue : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    OBSERVED(QString, sprite, Background, "Art/Cards/back")
    /// Empty for a card without a cue.
    OBSERVED(QString, texCue, TexCue, {})
    /// 1 leaves the colours as they are.
    OBSERVED(float, light, Light, 1)
    /// From 0, whole, to 1, gone.
    OBSERVED(float, dissolve, Dissolve, 0)

    void ShowCue(const ShopCueConfig& config);
    Tween DoLightTo(float from, float to, float seconds);
};
