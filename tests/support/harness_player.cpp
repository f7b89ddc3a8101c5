#include <nlohmann/json.hpp>

#include "match/tutorial/tutorial_datas.h"
#include "platform/storage/preferences.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "shell/core/game_define.h"
#include "shell/core/game_manager.h"
#include "support/harness.h"

void Harness::LoadGame() {
    GameDataManager& manager = GameDataManager::Instance();
    const RoutineHandle loading = manager.StartRoutine(manager.OnLoadData());
    WaitUntil([&] { return !loading.IsRunning(); });
}

void Harness::StartPlayer(const TestPlayer& player) {
    // The level is set before the game opens, because the day's missions and prizes are scaled to it.
    GameDataManager::Instance().LoadData();
    UserDatas& user = UserDatas::Instance();
    user.levelData = UserLevelData(player.level, player.exp);
    user.info.Level = player.level;
    user.info.CompleteTutorial();
    user.SetValueCommodiy(BoosterType::COIN, player.coins);
    user.SetValueCommodiy(BoosterType::CASH, player.cash);

    // The first run has fixed the daily income at that of level 1; a new profile works it out again.
    UserProfile::Instance().Destroy();
    Step();
    GameDataManager::Instance().OpenGame();
}

void Harness::StartFromSave(const QByteArray& patch) {
    if (SavedText().isEmpty()) LoadGame();
    Json save = Json::parse(SavedText().toStdString());
    save.merge_patch(Json::parse(patch.toStdString()));
    Restart();
    Preferences::Instance().SetString(GameDefine::USER_QUINDLE, QString::fromStdString(save.dump()));
    LoadGame();
}

QByteArray Harness::SavedText() {
    return Preferences::Instance().GetString(GameDefine::USER_QUINDLE).toUtf8();
}

void Harness::GoHome() {
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_FINAL);
    World::Current().LoadScene(SceneName::SCENE_HOME);
    Step(3);
    GameManager::Instance().CloseAllDialog();
    Wait(0.5f);
}
