/*
 * Changes scenes in a routine behind the loading cover, tracks the dialogs, and finds a place for
 * a toast beside them. `changingScene_` turns away further requests from `OnLoadScene` until
 * `ChangeScene` clears it just before the new scene loads. `baseDialogs_` lists the shown dialogs
 * in order, while `tempDialog_` keeps built ones by path for reuse. Both hold `QPointer`s, so a
 * destroyed dialog reads as null, and both are emptied during a change.
 */
#include "shell/core/game_manager.h"

#include "platform/device/screen_saver.h"
#include "platform/engine/resources.h"
#include "platform/storage/settings.h"
#include "shell/core/invoker.h"
#include "shell/core/loader_utility.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/message_box.h"

namespace {

constexpr int kMenuFrameRate = 60;
constexpr float kPauseBeforeLoading = 0.2f;
constexpr qsizetype kLongestScreenLog = 20'000;

}  // namespace

void GameManager::Init() {
    ScreenSaver::Instance().KeepAwake();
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
    // Repeated because a dialog opened during the waits above was listed after the first call.
    ForgetDialogs();
    // Cleared before the load and the callback so that either may request another scene. Such a
    // request sets the flag again, and the check below then leaves the cover up for that change to
    // lift.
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
    // Loops over a copy, because `OnHideDialog` removes entries from the list while dialogs close.
    for (const QPointer<BaseDialog>& dialog : QList(baseDialogs_)) {
        if (dialog) dialog->OnCloseDialog();
    }
}

void GameManager::LogMessage(const QString& line) {
    // Keeps the last 20,000 characters, so the oldest text goes first and the cut may fall inside
    // a line.
    SetMessage((Message() + line + '\n').right(kLongestScreenLog));
}

void GameManager::ForgetDialogs() {
    baseDialogs_.clear();
    tempDialog_.clear();
}

BaseDialog* GameManager::GetDialog(const QString& path) {
    // A cached dialog is reused only while it lies below the current scene; otherwise a new one is
    // built and replaces it in the cache.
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
    // Showing a dialog again moves its entry to the end instead of listing it twice.
    baseDialogs_.removeAll(dialog);
    baseDialogs_.append(dialog);
    dialog->SetActive(true);
    dialog->SetAsLastSibling();
    dialog->OnShow(std::move(callback));
    OnShowingDialog();
}

namespace {

/// Where a panel stands, in canvas units, whatever scale it is in the middle of.
QRectF RestingRect(const Node* panel) {
    // Position and size are in the parent's units and leave out the panel's own scale, so the
    // mapping starts from the parent.
    return GameManager::InCanvas(panel->parentItem(), QRectF(panel->position(), panel->size()));
}

}  // namespace

QRectF GameManager::InCanvas(const QQuickItem* item, const QRectF& rect) {
    return item ? World::Current().Canvas()->mapRectFromItem(item, rect) : QRectF();
}

bool GameManager::IsClearOfDialogs(const QRectF& rest, QVector2D place) const {
    // `place` is y-up and the canvas y-down, hence the minus sign. An empty result differs from a
    // zero move, so it counts as not clear.
    return ClearOfDialogs(rest.translated(place.x(), -place.y())) == QVector2D();
}

std::optional<QVector2D> GameManager::ClearOfDialogs(const QRectF& rest) const {
    QRectF covered;
    for (const QPointer<BaseDialog>& dialog : baseDialogs_) {
        // The union is one bounding rectangle, so a gap between two dialogs counts as covered.
        if (dialog && dialog->IsOpen() && dialog->panel->isVisible()) covered |= RestingRect(dialog->panel);
    }
    if (const MessageBox* box = MessageBox::Find(); box && box->canvasGroup->IsActive())
        covered |= RestingRect(box->panel);
    if (!covered.intersects(rest)) return QVector2D();

    // The bands between the dialogs and each edge of the canvas, and the move that brings the toast into each.
    const QRectF canvas(QPointF(), World::Current().Canvas()->size());
    // On a 1000 by 600 canvas with 300 to 700 across and 200 to 400 down covered, a 200 by 100
    // toast centred at (500, 300) would move 150 up, 150 down, 300 left or 300 right. The first of
    // equals wins, so the result is (0, 150).
    const QRectF bands[] = {
        {canvas.left(), canvas.top(), canvas.width(), covered.top() - canvas.top()},
        {canvas.left(), covered.bottom(), canvas.width(), canvas.bottom() - covered.bottom()},
        {canvas.left(), canvas.top(), covered.left() - canvas.left(), canvas.height()},
        {covered.right(), canvas.top(), canvas.right() - covered.right(), canvas.height()},
    };
    std::optional<QPointF> nearest;
    for (const QRectF& band : bands) {
        // Skipping bands that are too small also keeps the bounds of each `clamp` below in order.
        if (band.width() < rest.width() || band.height() < rest.height()) continue;
        const QPointF centre(
            std::clamp(rest.center().x(), band.left() + rest.width() / 2, band.right() - rest.width() / 2),
            std::clamp(rest.center().y(), band.top() + rest.height() / 2, band.bottom() - rest.height() / 2));
        const QPointF move = centre - rest.center();
        if (!nearest || move.manhattanLength() < nearest->manhattanLength()) nearest = move;
    }
    if (!nearest) return std::nullopt;
    return QVector2D(float(nearest->x()), float(-nearest->y()));
}
