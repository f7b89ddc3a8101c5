/*
 * Makes each scene the game manager's current one on construction, and holds `OnParseData` back
 * until a frame has ended.
 */
#include "shell/core/base_scene.h"

#include "shell/core/game_manager.h"

BaseScene::BaseScene() {
    GameManager::Instance().setBaseScene(this);
}

void BaseScene::componentComplete() {
    Node::componentComplete();
    FillParent();
}

void BaseScene::Start() {
    StartRoutine(ParseAtEndOfFrame());
}

Routine BaseScene::ParseAtEndOfFrame() {
    co_await EndOfFrame();
    OnParseData();
}
