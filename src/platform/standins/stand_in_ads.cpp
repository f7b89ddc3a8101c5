/*
 * Shows placeholder ads as panels on the overlay and reports what happens through events. `Show`
 * connects the panel's callbacks before it starts the video. The end of the countdown runs
 * `onWatched`, which raises the reward, and closing the panel runs `onClosed`.
 */
#include "platform/standins/stand_in_ads.h"

#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/terms.h"
#include "platform/engine/text.h"
#include "platform/engine/world.h"

Routine AdPanel::CountDown() {
    SetVideo(true);
    // With 1.2 of the 3 seconds left, the progress is 0.6 and the label shows 2.
    for (float left = kVideoSeconds; left > 0; left -= Clock::DeltaTime()) {
        SetProgress(1 - left / kVideoSeconds);
        txtCountdown->SetText(Format(Terms::Instance().Translate("Commons/STANDIN_AD_WAIT"), std::ceil(left)));
        co_await NextFrame();
    }
    // The last pass of the loop still had time left, so the progress has yet to reach 1.
    SetProgress(1);
    txtCountdown->SetTerm("Commons/STANDIN_AD_EARNED");
    onWatched.RunOnce();
}

void AdPanel::Close() {
    Destroy();
    onClosed.RunOnce();
}

void StandInAds::Show(Format format) {
    if (!IsReady(format)) return;
    panel_ = World::Instantiate<AdPanel>(AdPanel::kTemplate, World::Current().Overlay());
    // Reported as closed without having opened, so that a caller who waits for the end of the ad
    // gets an answer.
    if (!panel_) return onClosed(format);
    panel_->onWatched = {this, [this] { onRewarded(); }};
    panel_->onClosed = {this, [this, format] { onClosed(format); }};
    if (format == Format::RewardedVideo) panel_->PlayVideo();
    onOpened(format);
}

void StandInAds::LoadBanner() {
    // Removes the earlier banner, so that at most one is on screen.
    DestroyBanner();
    banner_ = World::Instantiate("UI/StandIns/PlaceholderBanner", World::Current().Overlay());
    if (banner_)
        onBannerLoaded();
    else
        onBannerLoadFailed();
}

void StandInAds::SetBannerShown(bool shown) {
    if (banner_) banner_->SetActive(shown);
}

void StandInAds::DestroyBanner() {
    if (banner_) banner_->Destroy();
    banner_.clear();
}
