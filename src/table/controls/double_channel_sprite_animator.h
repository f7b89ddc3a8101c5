#pragma once

#include "platform/physics/world_node.h"
#include "platform/ui/graphic.h"

/// One element of a sprite row: two pictures, the second on top of the first, that are coloured apart.
class DoubleChannelSprite : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Graphic, channelA)
    WIRED(Graphic, channelB)
};

/// A row of `DoubleChannelSprite` children on the table, whose colours move for as long as it can be seen.
class DoubleChannelSpriteAnimator : public WorldNode {
    Q_OBJECT
    QML_ANONYMOUS
public:
    TUNED(float, fadeDuration, 0.3f)

    void FadeIn() { FadeTo(1); }
    void FadeOut() { FadeTo(0); }

protected:
    void Update() final;
    /// Colours the element at `index` of `count`, `seconds` into the animation.
    virtual void Paint(DoubleChannelSprite& element, int index, int count, float seconds) const = 0;

private:
    void FadeTo(float alpha);

    float timePassed_ = 0;
};
