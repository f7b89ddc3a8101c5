#include "shell/core/game_manager.h"

#include "platform/engine/resources.h"
#include "platform/storage/settings.h"
#include "shell/core/invoker.h"
#include "shell/core/loader_utility.h"
#include "shell/core/loading_manager.h"

namespace {

constexpr int kMenuFrameRate = 60;
constexpr float kPauseBeforeLoading = 0.2f;
constexpr qsizetype kLongestScreenLog = 20'000;

}  // namespace

void GameManager::Init() {
    World::Current().SetTargetFrameRate(kMenuFrameRate);
    SetIsLog(Settings::Flag("showLog"));
    Invoker::Instance();  // a worker must never be the first to ask for it
}

void GameManager::OnLoadScene(const QString& sceneName, Callback<> callback) {
    if (std::exchange(changingScene_, true)) return;
    LoadingManager::Instance().LoadScene(true, {this, [=, this] { StartRoutine(ChangeScene(sceneName, callback)); }});
}

Routine GameManager::ChangeScene(QString sceneName, Callback<> callback) {
    ForgetDialogs();
    if (scene_) scene_->OnClear();
    co_await EndOfFrame();
    OnChangingScene();
    co_await Seconds(kPauseBeforeLoading);

    // The old scene is gone before the new one is built, and with it any dialog that it opened behind the cover.
    if (Node* old = World::Current().Scene()) old->Destroy();
    co_await NextFrame();
    ForgetDialogs();
    changingScene_ = false;
    World::Current().LoadScene(sceneName);
    callback();
    if (changingScene_) co_return;
    LoadingManager::Instance().LoadScene(false);
    LoadingManager::Instance().ShowLoading(false);
}

void GameManager::OnHideDialog(BaseDialog* dialog) {
    baseDialogs_.removeAll(dialog);
    dialog->OnHide();
}

void GameManager::CloseAllDialog() {
    for (const QPointer<BaseDialog>& dialog : QList(baseDialogs_)) {
        if (dialog) dialog->OnCloseDialog();
    }
}

void GameManager::LogMessage(const QString& line) {
    SetMessage((Message() + line + '\n').right(kLongestScreenLog));
}

void GameManager::ForgetDialogs() {
    baseDialogs_.clear();
    tempDialog_.clear();
}

BaseDialog* GameManager::GetDialog(const QString& path) {
    if (BaseDialog* cached = tempDialog_.value(path); cached && scene_ && scene_->isAncestorOf(cached)) return cached;
    const QString templatePath = LoaderUtility::WithoutExtension(path);
    if (!Resources::Exists(templatePath + ".qml")) {
        Log::Error("CAN NOT LOAD DATA BY PATH: " + path);
        return nullptr;
    }
    if (!scene_) {
        Log::Warning("There is no scene to open this in: " + path);
        return nullptr;
    }
    auto* dialog = World::Instantiate<BaseDialog>(templatePath, scene_->dialog);
    tempDialog_[path] = dialog;
    return dialog;
}

void GameManager::Show(BaseDialog* dialog, Callback<> callback) {
    baseDialogs_.removeAll(dialog);
    baseDialogs_.append(dialog);
    dialog->SetActive(true);
    dialog->SetAsLastSibling();
    dialog->OnShow(std::move(callback));
}
