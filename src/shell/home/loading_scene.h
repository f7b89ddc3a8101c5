#pragma once

#include "shell/core/base_scene.h"

/// The first scene: loads the saved game, wakes the services, and sends the player to where they left off.
class LoadingScene : public BaseScene {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnParseData() override { StartRoutine(OnLoadData()); }

private:
    Routine OnLoadData();
    static Routine LoadSavedGame();
    static Routine ReachServers();
    static void JoinGame();
    static void JoinTutorial();
};
