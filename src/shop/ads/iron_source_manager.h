#pragma once

#include "platform/standins/ad_mediation.h"
#include "shell/core/mono_singleton.h"

/// `Success` means that the ad has gone on screen. A video that is then closed early reports `Abandoned` as well.
enum class ShowAdsResult { OfferWallNotAvailable, AdsNotAvailable, RemovedInterstitial, Success, Abandoned };

/// The adapter over the platform's ad mediation: keeps ads loading, shows them, and logs each showing.
/// Features go through `AdsManager`.
class IronSourceManager : public MonoSingleton<IronSourceManager> {
public:
    using Result = Callback<ShowAdsResult>;

    bool IsShowingAds() const { return isShowingAds_; }

    /// `where` and `level` are for the ad log.
    void ShowInterstitialAd(Callback<> onInterstitialClosed, const Result& showAdsResult, const QString& where,
                            int level);
    /// With `showRewardInstead`, an interstitial stands in for a missing video and earns the reward.
    void ShowRewardedAds(Callback<> onRewardedComplete, const Result& showAdsResult, const QString& where, int level,
                         bool showRewardInstead);
    void ShowOfferWall(const Result& result);

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ReloadBannerAds() { StartRoutine(RequestBannerLater()); }

    static bool IsInterstitialAdsAvailable();
    static bool IsRewardedVideoAvailable();
    static bool IsRemovedInterstitialAds();
    /// 1 switches the interstitials off on this device.
    static void SetRemoveInterstitialAds(int flag);

protected:
    void Init() override;

private:
    void ListenToMediation();
    void Show(AdMediation::Format format, const Result& showAdsResult, const QString& where, int level);
    void OnOpened(AdMediation::Format format);
    void OnClosed(AdMediation::Format format);
    void OnInterstitialClosedEvent();
    void OnRewardedClosed();
    Routine RequestBannerLater();

    bool isLoadedBanner_ = false;
    bool isFinishVideo_ = false;
    bool isShowingAds_ = false;
    bool offerWallAvailable_ = false;
    Callback<> onRewardedComplete_;
    Result onRewardedResult_;
    Callback<> onInterstitialClosed_;
};
