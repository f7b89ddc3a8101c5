/*
 * Drives the ad mediation and turns its events into callbacks and log entries. A request checks
 * for a ready ad, keeps the caller's callbacks and goes through `Show`; the mediation then raises
 * opened, perhaps rewarded, and closed, and the close handler pays out. `isShowingAds_` spans
 * opened to closed, and `isFinishVideo_` carries the reward from its event to the close. One set
 * of callbacks is stored per format, so a newer request replaces the older.
 */
#include "shop/ads/iron_source_manager.h"

#include "platform/standins/attribution.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/logging/log_manager.h"
#include "services/socket/account_manager.h"
#include "shell/core/game_manager.h"
#include "shop/ads/mediation_info.h"

namespace {

using AdFormat = AdMediation::Format;

constexpr QLatin1String TAG("[IRON_SOURCE] ");
constexpr auto KeyRemovedInterstitialAds = "iron_source_manager_removed_interstitial_ads";
constexpr float kBannerRetrySeconds = 2;

void TrackAttribution(const QString& eventPrefix, AdFormat format) {
    const QString adType = format == AdFormat::RewardedVideo ? "VIDEO" : "FULLSCREEN";
    // A video gives the event `af_ad_opened_video`, while `af_type` keeps the capitals of `VIDEO`.
    Attribution::Instance().SendEvent(eventPrefix + adType.toLower(), {{"af_type", adType}});
}

void AdsAttributionOpenEventTracking(AdFormat format) {
    TrackAttribution("af_ad_opened_", format);
}

void AdsAttributionCompleteEventTracking(AdFormat format) {
    TrackAttribution("af_ad_complete_", format);
}

// With no network available the entry is still written, with `unknown` in its network fields.
void LogShowing(AdFormat format, const QString& where, int level) {
    // The back end's reports name the video network for both formats.
    const AdsInformation network =
        MediationInfo::GetAvailableAdsInformation(AdFormat::RewardedVideo)
            .value_or(AdsInformation{.Name = "unknown", .Id = "unknown", .Detail = "unknown"});
    if (format == AdFormat::RewardedVideo) {
        LogManager::LogAds(AdsType::RewardedVideo, network.Id, network.Detail, network.Name, where, level);
    } else {
        LogManager::LogAds(AdsType::Interstitial, network.Id, network.Name, network.Name, where, level);
    }
}

}  // namespace

void IronSourceManager::Init() {
    // Comes before `Initialize`, so that events raised while it starts up find their handlers.
    ListenToMediation();
    AdMediation& mediation = AdMediation::Instance();
    mediation.Initialize(Settings::Text("adAppKey"));
    if (!IsRemovedInterstitialAds()) mediation.LoadInterstitial();
    mediation.ConfigureOfferWall(
        {{"code", QString::number(VelNet::AccountManager::Instance().Code())}, {"gameId", Settings::Text("adGameId")}});
    World::Current().onFocusChanged.Add(this, [](bool focused) { AdMediation::Instance().SetPaused(!focused); });
}

void IronSourceManager::ListenToMediation() {
    AdMediation& mediation = AdMediation::Instance();
    mediation.onOpened.Add(this, &IronSourceManager::OnOpened);
    // Only notes the reward; `OnRewardedClosed` reads the flag and pays once the video has closed.
    mediation.onRewarded.Add(this, [this] { isFinishVideo_ = true; });
    mediation.onClosed.Add(this, &IronSourceManager::OnClosed);
    mediation.onBannerLoaded.Add(this, [this] { isLoadedBanner_ = true; });
    mediation.onBannerLoadFailed.Add(this, &IronSourceManager::ReloadBannerAds);
    mediation.onOfferWallAvailable.Add(this, [this](bool available) { offerWallAvailable_ = available; });
    mediation.onOfferWallFailed.Add(this, [](const QString& description) { Log::Error(TAG + description); });
}

// Keeps `onInterstitialClosed` only when an ad is ready; otherwise the caller hears just the
// reason, through `showAdsResult`.
void IronSourceManager::ShowInterstitialAd(Callback<> onInterstitialClosed, const Result& showAdsResult,
                                           const QString& where, int level) {
    if (IsRemovedInterstitialAds()) {
        showAdsResult(ShowAdsResult::RemovedInterstitial);
        GameManager::Instance().LogMessage("PELLAM REMOVE ADS");
    } else if (IsInterstitialAdsAvailable()) {
        onInterstitialClosed_ = std::move(onInterstitialClosed);
        Show(AdFormat::Interstitial, showAdsResult, where, level);
    } else {
        showAdsResult(ShowAdsResult::AdsNotAvailable);
        AdMediation::Instance().LoadInterstitial();
        GameManager::Instance().LogMessage("PELLAM NO ADS");
    }
}

void IronSourceManager::ShowRewardedAds(Callback<> onRewardedComplete, const Result& showAdsResult,
                                        const QString& where, int level, bool showRewardInstead) {
    if (IsRewardedVideoAvailable()) {
        onRewardedComplete_ = std::move(onRewardedComplete);
        // Needed a second time at the close, to report `Abandoned` after the `Success` that `Show`
        // sends.
        onRewardedResult_ = showAdsResult;
        // Cleared for each video, or the reward of the last one would pay for this one.
        isFinishVideo_ = false;
        Show(AdFormat::RewardedVideo, showAdsResult, where, level);
    } else if (showRewardInstead) {
        Log::Info(TAG + "Reward not available, show Interstitial instead");
        // The reward callback becomes the close callback, so closing the interstitial earns it
        // without a look at `isFinishVideo_`. The removal flag counts here too: the caller then
        // gets `RemovedInterstitial` and no reward.
        ShowInterstitialAd(std::move(onRewardedComplete), showAdsResult, where, level);
    } else {
        showAdsResult(ShowAdsResult::AdsNotAvailable);
    }
}

void IronSourceManager::Show(AdFormat format, const Result& showAdsResult, const QString& where, int level) {
    // While an ad is on screen, a further request is neither reported nor logged, but still
    // reaches the mediation.
    if (!isShowingAds_) {
        showAdsResult(ShowAdsResult::Success);
        LogShowing(format, where, level);
    }
    AdMediation::Instance().Show(format);
}

void IronSourceManager::OnOpened(AdFormat format) {
    AdsAttributionOpenEventTracking(format);
    isShowingAds_ = true;
}

void IronSourceManager::OnClosed(AdFormat format) {
    isShowingAds_ = false;
    if (format == AdFormat::RewardedVideo)
        OnRewardedClosed();
    else
        OnInterstitialClosedEvent();
}

// The log is closed before the caller hears, since the caller may open the next ad at once.
void IronSourceManager::OnInterstitialClosedEvent() {
    AdMediation::Instance().LoadInterstitial();
    AdsAttributionCompleteEventTracking(AdFormat::Interstitial);
    LogManager::UpdateLogAds(AdsStatus::Success);
    onInterstitialClosed_.RunOnce();
}

void IronSourceManager::OnRewardedClosed() {
    // Both members are emptied before either callback runs, so a callback that starts another
    // video can store its own pair without losing it.
    const Callback<> onComplete = std::exchange(onRewardedComplete_, {});
    const Result onResult = std::exchange(onRewardedResult_, {});
    if (!isFinishVideo_) {
        LogManager::UpdateLogAds(AdsStatus::Fail);
        return onResult(ShowAdsResult::Abandoned);
    }
    AdsAttributionCompleteEventTracking(AdFormat::RewardedVideo);
    LogManager::UpdateLogAds(AdsStatus::Success);
    onComplete();
}

void IronSourceManager::ShowOfferWall(const Result& result) {
    // `result` hears only of a refusal; an offer wall that opens reports nothing through it.
    if (offerWallAvailable_) return AdMediation::Instance().ShowOfferWall();
    Log::Info(TAG + "Offerwall not available");
    result(ShowAdsResult::OfferWallNotAvailable);
}

void IronSourceManager::ShowBanner() {
    if (!isLoadedBanner_) AdMediation::Instance().LoadBanner();
    // Set also while the banner is still loading.
    AdMediation::Instance().SetBannerShown(true);
}

void IronSourceManager::HideBanner() {
    AdMediation::Instance().SetBannerShown(false);
}

void IronSourceManager::DestroyBanner() {
    // Makes the next `ShowBanner` load a new banner.
    isLoadedBanner_ = false;
    AdMediation::Instance().DestroyBanner();
}

Routine IronSourceManager::RequestBannerLater() {
    // A failed load raises the event that starts this routine again, so the tries repeat about
    // every two seconds until one succeeds.
    co_await Seconds(kBannerRetrySeconds);
    AdMediation::Instance().LoadBanner();
}

bool IronSourceManager::IsInterstitialAdsAvailable() {
    return AdMediation::Instance().IsReady(AdFormat::Interstitial);
}

bool IronSourceManager::IsRewardedVideoAvailable() {
    return AdMediation::Instance().IsReady(AdFormat::RewardedVideo);
}

bool IronSourceManager::IsRemovedInterstitialAds() {
    // Only 1 removes them; 0 or another number leaves them on.
    return Preferences::Instance().GetInt(KeyRemovedInterstitialAds) == 1;
}

void IronSourceManager::SetRemoveInterstitialAds(int flag) {
    Preferences::Instance().SetInt(KeyRemovedInterstitialAds, flag);
}
