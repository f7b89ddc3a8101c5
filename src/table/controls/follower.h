#pragma once

#include "platform/physics/world_sprite.h"

/// Keeps a sprite over a moving node without turning with it, as the highlight and the focus ring of a ball do.
class Follower : public WorldSprite {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Left out, it is the parent.
    WIRED_OPTIONAL(WorldNode, refObject)
    TUNED(QVector3D, offset, QVector3D())
    TUNED(bool, disableAtAwake, false)

    void Open() { SetActive(true); }
    void OpenTargetAnimation() { Open(); }
    void Close() { SetActive(false); }
    void Render();

protected:
    void Awake() override;
    void LateUpdate() override { Render(); }

private:
    QPointer<WorldNode> followed_;
    QQuaternion orientation_;
};
