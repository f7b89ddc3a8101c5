#pragma once

#include "shell/core/base_scene.h"

/// The root of the match scene.
class PoolBallScene : public BaseScene {
    Q_OBJECT
    QML_ELEMENT
public:
    PoolBallScene();

    Q_INVOKABLE void ClickBuyCue();
    Q_INVOKABLE void ClickMenu();
};
