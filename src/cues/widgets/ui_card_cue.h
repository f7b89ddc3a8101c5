#pragma once

#include "cues/collection/shop_cue_configs.h"
#include "cues/widgets/ui_light_up.h"

/// A playing card, drawn by the shader of `KitCard`: a background, and across it the picture of a cue.
class UICardCue : public UILightUp {
    Q_OBJECT
    QML_ELEMENT
public:
    OBSERVED(QString, sprite, Background, "Art/Cards/back")
    /// Empty for a card without a cue.
    OBSERVED(QString, texCue, TexCue, {})
    /// From 0, whole, to 1, gone.
    OBSERVED(float, dissolve, Dissolve, 0)

    /// The card's face for a cue of `tier`.
    static Sprite CardOf(CueTier tier);
    void ShowCue(const ShopCueConfig& config);
};
