#include "shell/notices/notify_popup_manager.h"

#include "shell/sound/sound_manager.h"

Sequence BaseNotifyPopup::Show() {
    panel->SetLocalPosition({0, hiddenHeight});
    SetActive(true);
    SoundManager::Instance().Play("snd_PanelIn");
    return Sequence(this)
        .Append(SlideTo(0))
        .Append(ShowAnni())
        .AppendInterval(1)
        .Append(SlideTo(hiddenHeight))
        .AppendCallback([this] { SetActive(false); });
}

Tween BaseNotifyPopup::SlideTo(float height) {
    return Tween::LocalMoveY(panel, height, transitionTime + 0.5f).Ease(QEasingCurve::OutBack);
}

void NotifyPopupManager::Show(NotifyType type, std::any data) {
    if (!notifier.value(int(type))) return Log::Error("There is no notice of this type");
    showie_.push_back({type, std::move(data)});
    if (isComplete_) ShowNext();
}

void NotifyPopupManager::ShowNext() {
    isComplete_ = showie_.empty();
    if (isComplete_) return;
    BaseNotifyPopup* popup = notifier[int(showie_.back().type)];
    popup->ParseData(showie_.back().data);
    showie_.pop_back();
    popup->Show().OnComplete(this, &NotifyPopupManager::ShowNext);
}
