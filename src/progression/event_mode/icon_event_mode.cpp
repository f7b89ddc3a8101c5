/*
 * Polls the event's wait, switches the icon between its play and countdown looks, and moves it
 * among its siblings when that state changes. A click checks the wait again before it opens the
 * mode.
 */
#include "progression/event_mode/icon_event_mode.h"

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "progression/event_mode/user_event_mode.h"

void IconEventMode::OnClickIcon() {
    BaseIcon::OnClickIcon();
    if (UserEventMode::Instance().IsCanPlay()) specialTab->ClickEventMode();
}

void IconEventMode::Update() {
    const bool playable = UserEventMode::Instance().IsCanPlay();
    // The stored state starts empty, so the first update counts as a change and places the icon.
    const bool changed = std::exchange(placedAsPlayable_, playable) != playable;
    // The countdown needs a refresh on every update; the playable look needs one only on arrival.
    if (changed || !playable) UpdateTime();
    if (!changed) return;
    if (playable)
        SetAsFirstSibling();
    else
        SetAsLastSibling();
}

void IconEventMode::UpdateTime() {
    const Cooldown wait = UserEventMode::Instance().Wait();
    tranPlayNow->SetActive(wait.IsOver());
    tranPlayIn->SetActive(!wait.IsOver());
    btIcon->SetInteractable(wait.IsOver());
    if (wait.IsOver()) return;
    tranPlayIn->SetText(Format(LanguageManager::GetString("EVENT_TIMER", LanguageCategory::Games),
                               GameUtils::ConvertFloatToTime(float(wait.Remaining()), GameUtils::kClock)));
}
