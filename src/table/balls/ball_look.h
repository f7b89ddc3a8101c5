#pragma once

#include "platform/physics/world_node.h"
#include "table/balls/ball_shadow_renderer.h"
#include "table/controls/follower.h"

/// The visible parts of a ball, so that balls of every class can share one template for them.
class BallLook : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, sphere)
    WIRED(BallShadowRenderer, shadow)
    /// The glint of the lamp.
    WIRED(Follower, refLight)
    WIRED(Follower, focusRing)
};
