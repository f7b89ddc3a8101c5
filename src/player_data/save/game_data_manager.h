#pragma once

#include "player_data/save/game_datas.h"
#include "shell/core/mono_singleton.h"

/// Owns the saved game: loads, converts or creates it at start-up, prepares the day, and saves it.
class GameDataManager : public MonoSingleton<GameDataManager> {
public:
    /// Seconds from a save to its flush to disk; the saves in between share that flush.
    static constexpr float kFlushDelay = 5;

    /// Loads the game and opens it. When the save is unreadable it ends with the error box up and `IsLoaded` false.
    Routine OnLoadData();
    /// A save that cannot be read is logged and left exactly as it is. When the store's previous copy holds a game
    /// that reads, that copy is used instead, and the damaged file is kept beside it.
    void LoadData();
    /// Prepares every record for this launch, and for a new day.
    void OpenGame();

    bool IsLoaded() const { return datas_ != nullptr; }
    /// Null until a load has succeeded.
    GameDatas* GetGameDatas() const { return datas_.get(); }
    /// Puts up the error box for a game that is needed and not loaded.
    void ReportMissingGame() const;

    /// Writes the whole game into the preference store. Does nothing while no game is loaded.
    void SaveData();
    /// Flushes the store to disk now.
    void ForceSave();

    /// Keeps a copy of the remote configuration, unless it has no version.
    void FetchFireBaseData(const FireBaseGameData& data);
    /// Null when no copy has been kept.
    const FireBaseGameData* GetFireBaseGameLocalData() const;

protected:
    void Init() override;

private:
    bool LoadSavedGame(const QJsonValue& saved);
    std::unique_ptr<GameDatas> ReadPreviousCopy();
    void Adopt(std::unique_ptr<GameDatas> game);
    void StartNewGame();
    Routine DelaySaveData();

    std::unique_ptr<GameDatas> datas_;
    RoutineHandle saving_;
};

/// What every record does after a change.
inline void SaveGame() {
    GameDataManager::Instance().SaveData();
}
