/*
 * Moves the saved game between the preference store and the one `GameDatas` in memory.
 * `OnLoadData` first has `LoadData` read the stored game, fall back to the previous copy or create
 * a new game, and then lets `OpenGame` prepare the records. Saving has two stages: `SaveData` puts
 * the text into the store at once, and a delayed routine flushes the store to disk. Losing focus
 * or quitting flushes without the delay.
 */
#include "player_data/save/game_data_manager.h"

#include "platform/engine/text.h"
#include "platform/storage/preferences.h"
#include "player_data/language/language_manager.h"
#include "player_data/legacy/data_converter.h"
#include "player_data/record/user_datas.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/challenges/challenge_datas.h"
#include "progression/missions/mission_datas.h"
#include "services/analytics/fire_base_game_data.h"
#include "services/reminders/push_noti_manager.h"
#include "shell/core/game_define.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/effects/fx_helper.h"
#include "shop/cards/shop_card_datas.h"

namespace {

/// The steps of loading go to the in-game console and to the log, where the workbench follows them.
void LogOnScreen(const QString& line) {
    Log::Info(line);
    GameManager::Instance().LogMessage(line);
}

/// The game held by a value of the store, or nothing, with the reason in `error`, when it cannot be read.
std::unique_ptr<GameDatas> ReadGame(const QJsonValue& saved, QString& error) {
    // Another type is refused here because `toString` would turn it into an empty text and hide
    // the real reason. A copy of the store that lacks the key also ends here, as an undefined
    // value.
    if (!saved.isString()) {
        error = "the saved game is not a text";
        return nullptr;
    }
    auto game = std::make_unique<GameDatas>();
    if (const ReadResult read = game->ReadText(saved.toString().toUtf8()); !read) {
        error = read.error;
        return nullptr;
    }
    return game;
}

}  // namespace

void GameDataManager::Init() {
    // The application may be ended while it is in the background, before a delayed flush has run,
    // so the store is flushed as soon as focus is lost.
    World::Current().onFocusChanged.Add(this, [this](bool focused) {
        if (!focused) ForceSave();
    });
    World::Current().onQuit.Add(this, &GameDataManager::ForceSave);
}

Routine GameDataManager::OnLoadData() {
    co_await EndOfFrame();
    LoadData();
    // Stops before `OpenGame`, which would otherwise prepare the blank root that
    // `GameDatas::Instance` hands out when nothing is loaded.
    if (!IsLoaded()) {
        LogOnScreen("Data Null cmnr");
        ReportMissingGame();
        co_return;
    }
    co_await EndOfFrame();
    OpenGame();
}

void GameDataManager::LoadData() {
    // Screens point into the loaded records, so those are never replaced.
    if (IsLoaded()) return;
    LogOnScreen("LOAD Local Data");
    // A value that is present but unreadable goes to `LoadSavedGame`, not to `StartNewGame`. If
    // that fails, `datas_` stays null and `SaveData` does nothing, so the stored text is not
    // overwritten.
    const QJsonValue saved = Preferences::Instance().GetValue(GameDefine::USER_QUINDLE);
    if (saved.isUndefined() || saved == QJsonValue(""))
        StartNewGame();
    else if (!LoadSavedGame(saved))
        return;
    LanguageManager::Instance().OnLoadData();
    PushNotiManager::ScheduleNoty();
}

bool GameDataManager::LoadSavedGame(const QJsonValue& saved) {
    QString error;
    std::unique_ptr<GameDatas> loaded = ReadGame(saved, error);
    if (!loaded) {
        const QString line = "CAN NOT PARSE USER DATA: " + error;
        Log::Error(line);
        LogOnScreen(line);
        loaded = ReadPreviousCopy();
        if (!loaded) return false;
    }
    Adopt(std::move(loaded));
    return true;
}

std::unique_ptr<GameDatas> GameDataManager::ReadPreviousCopy() {
    Preferences& store = Preferences::Instance();
    const std::optional<QJsonObject> previous = store.PreviousCopy();
    if (!previous) return nullptr;
    QString error;
    // The store is switched to the previous copy only after its game has been read, so a copy that
    // fails changes nothing. This second error is dropped; the caller has already logged the
    // first.
    std::unique_ptr<GameDatas> game = ReadGame(previous->value(GameDefine::USER_QUINDLE), error);
    if (!game) return nullptr;
    store.RestorePreviousCopy();
    Log::Warning("Starting from the previous copy of the saved game.");
    return game;
}

void GameDataManager::Adopt(std::unique_ptr<GameDatas> game) {
    // Takes ownership before parsing, so that code which reaches the game through
    // `GameDatas::Instance` during the parse finds this one.
    datas_ = std::move(game);
    datas_->userDatas->ParseDataNotFirstTime();
    LogOnScreen("PARSE DATA NOT FIRST TIME SUCCESS: ");
}

void GameDataManager::StartNewGame() {
    LogOnScreen("Create New User data");
    // A conversion that yields nothing is treated like having no old data: the player gets a plain
    // new game.
    const auto converter = DataConverter::HasOldData() ? DataConverter::ConvertOldData() : std::nullopt;
    LogOnScreen(converter ? "Has Old Data" : "New User Data");

    datas_ = std::make_unique<GameDatas>();
    UserDatas& user = *datas_->userDatas;
    user.ParseDataFirstTime();
    user.NewUser();
    // A converted player's metrics start here too: the old record kept no install day to count from.
    datas_->userBehavior->CreateUser();
    // Runs after the new-player set-up, so that converted values replace the defaults and are not
    // reset by them. The save that follows makes the next launch take the loading path.
    if (converter) converter->ParseData(user);
    SaveData();
}

void GameDataManager::OpenGame() {
    LogOnScreen("Open game");
    GameDatas& game = GameDatas::Instance();
    game.userBehavior->OpenApp();
    // Asked before `userDatas->OpenGame` has run on the record that gives the answer.
    if (game.userDatas->IsNewDay())
        game.missionDatas->ClearNewDay();
    else
        game.missionDatas->OpenGame();
    game.userDatas->OpenGame();
    game.challengeDatas->OpenGame();
    game.achievementDatas->OpenGame();
    game.shopCardDatas->OpenGame();
    FxHelper::Instance().PrepareBooster();
}

void GameDataManager::ReportMissingGame() const {
    Log::Error("DataManager.GameDatas null!");
    MessageBox& box = MessageBox::Instance();
    // `GameDatas::Instance` reports on every access without a loaded game, so an open box is left
    // as it is.
    if (!box.IsOpen()) box.ShowMessageBox("Error", "DataManager.GameDatas is null!");
}

void GameDataManager::SaveData() {
    if (!IsLoaded()) return;
    Preferences::Instance().SetString(GameDefine::USER_QUINDLE, QString::fromUtf8(datas_->ToText()));
    // A running delay is not restarted. Saves at 0 and 3 seconds are both flushed at 5; a save at
    // 6 starts a new delay that ends at 11.
    if (!saving_.IsRunning()) saving_ = StartRoutine(DelaySaveData());
}

Routine GameDataManager::DelaySaveData() {
    co_await Seconds(kFlushDelay);
    Preferences::Instance().Flush();
}

void GameDataManager::ForceSave() {
    // Cancels the pending flush, which this one replaces. Only what `SaveData` has already put
    // into the store is written; a change made without it is not included.
    saving_.Stop();
    Preferences::Instance().Flush();
}

void GameDataManager::FetchFireBaseData(const FireBaseGameData& data) {
    if (data.version <= 0) return Log::Error(Format("The remote configuration has the version {0}", data.version));
    *GameDatas::Instance().fireBaseGameDatas = data;
    SaveData();
}

const FireBaseGameData* GameDataManager::GetFireBaseGameLocalData() const {
    return IsLoaded() && datas_->fireBaseGameDatas->version > 0 ? datas_->fireBaseGameDatas.get() : nullptr;
}
