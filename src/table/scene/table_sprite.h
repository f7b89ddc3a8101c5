#pragma once

#include "platform/physics/world_sprite.h"

/// Dresses the table in the skin and the sticker chosen for the match.
class TableSprite : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(WorldSprite, sprTable)
    WIRED(WorldSprite, sprRail)
    WIRED(WorldSprite, sprSticker)

protected:
    void Awake() override;
};
