#pragma once

#include "platform/physics/world_node.h"

/// The lamp that the balls' shadows fall away from.
class LightSource : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Where the present scene's lamp hangs.
    static QVector3D& Point();

protected:
    void Awake() override { Point() = Position(); }
};

/// A ball's shadow: it stays flat under the rolling ball, a little away from the lamp.
class BallShadowRenderer : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(WorldNode, shadowRenderer)

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

protected:
    void Update() override;
};
