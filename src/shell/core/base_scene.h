#pragma once

#include "platform/engine/node.h"

namespace SceneName {
inline constexpr auto SCENE_LOADING = "LoadingScene";
inline constexpr auto SCENE_HOME = "HomeScene";
inline constexpr auto SCENE_GAME = "PoolGame";
}  // namespace SceneName

/// The controller at the root of a scene. Its own work begins in `OnParseData`.
class BaseScene : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    BaseScene();

    /// The parent of the scene's dialogs: a node that fills the canvas, above everything else in the scene.
    WIRED(Node, dialog)
    /// How far below the top of the canvas notices come to rest, so that a bar the scene keeps there stays in sight.
    TUNED(float, noticeTop, 0)

    /// The scene is about to be replaced.
    virtual void OnClear() {}

protected:
    /// At the end of the scene's first frame.
    virtual void OnParseData() {}
    void componentComplete() override;
    void Start() override;

private:
    Routine ParseAtEndOfFrame();
};
