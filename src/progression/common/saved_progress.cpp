/*
 * Hands saving to the game data manager, with a forced write where asked.
 */
#include "progression/common/saved_progress.h"

#include "player_data/save/game_data_manager.h"

void SaveProgress() {
    GameDataManager::Instance().SaveData();
}

void SaveProgressAtOnce() {
    GameDataManager::Instance().SaveData();
    GameDataManager::Instance().ForceSave();
}
