#include "shell/notices/notify_popup_manager.h"

#include "shell/core/base_scene.h"
#include "shell/core/game_manager.h"
#include "shell/core/invoker.h"
#include "shell/sound/sound_manager.h"

namespace {

/// How often a notice that has no room beside the open dialogs looks again.
constexpr float kRetrySeconds = 0.25f;

}  // namespace

Sequence BaseNotifyPopup::Show(QVector2D place) {
    // It comes in from the nearer edge, so that on its way it crosses no dialog that it stands clear of.
    const float hidden = place.y() < 0 ? place.y() - hiddenHeight : place.y() + hiddenHeight;
    panel->SetLocalPosition({place.x(), hidden});
    SetActive(true);
    // Its coming and its going are set out together, and each brings its swoosh.
    SoundManager::Instance().Play("snd_PanelIn");
    SoundManager::Instance().Play("snd_PanelIn");
    return Sequence(this)
        .Append(SlideTo(place.y()))
        .Append(ShowAnni())
        .AppendInterval(1)
        .Append(SlideTo(hidden))
        .AppendCallback([this] { SetActive(false); });
}

QRectF BaseNotifyPopup::RestingRect() const {
    const QSizeF size = panel->size();
    return GameManager::InCanvas(this, {QPointF(width() - size.width(), height() - size.height()) / 2, size});
}

Tween BaseNotifyPopup::SlideTo(float height) {
    return Tween::LocalMoveY(panel, height, transitionTime + 0.5f).Ease(QEasingCurve::OutBack);
}

void NotifyPopupManager::Show(NotifyType type, std::any data) {
    if (!notifier.value(int(type))) return Log::Error("There is no notice of this type");
    showie_.push_back({type, std::move(data)});
    if (isComplete_) ShowNext();
}

void NotifyPopupManager::Init() {
    MonoSingleton::Init();
    GameManager::Instance().OnShowingDialog.Add(this, &NotifyPopupManager::StandAside);
}

void NotifyPopupManager::ShowNext() {
    showing_.reset();
    isComplete_ = showie_.empty();
    if (isComplete_) return;
    BaseNotifyPopup* popup = notifier[int(showie_.back().type)];
    ComeUnderTheSceneBar();
    const std::optional<QVector2D> place = GameManager::Instance().ClearOfDialogs(popup->RestingRect());
    if (!place) return Invoker::Invoke({this, &NotifyPopupManager::ShowNext}, kRetrySeconds);
    popup->ParseData(showie_.back().data);
    showing_ = std::move(showie_.back());
    showie_.pop_back();
    place_ = *place;
    popup->Show(place_).OnComplete(this, &NotifyPopupManager::ShowNext);
}

void NotifyPopupManager::ComeUnderTheSceneBar() {
    const BaseScene* scene = GameManager::Instance().GetScene();
    const float top = scene ? scene->noticeTop : 0;
    SetLocalY(float(parentItem()->height() - height()) / 2 - top);
}

/// A dialog that opens over the notice on show sends it back to the front of the queue, to come again when there is
/// room for it.
void NotifyPopupManager::StandAside() {
    if (!showing_) return;
    BaseNotifyPopup* popup = notifier[int(showing_->type)];
    if (GameManager::Instance().IsClearOfDialogs(popup->RestingRect(), place_)) return;
    Tween::Kill(popup);
    popup->SetActive(false);
    showie_.push_back(*std::move(showing_));
    ShowNext();
}
