#pragma once

#include "platform/engine/world.h"

/// A part of a scene that stays, with all below it, when the scene is replaced.
class DontDestroyCommon : public Node {
    Q_OBJECT
    QML_ELEMENT
protected:
    void Awake() override { SetParent(World::Current().Overlay()); }
};
