#pragma once

#include "shell/core/mono_singleton.h"
#include "shop/ads/ads_placements.h"

/// The one entry through which the game shows ads. It paces the interstitials and reduces a video to yes or no.
class AdsManager : public MonoSingleton<AdsManager> {
public:
    /// Seconds of frame time from the close of one interstitial to the next.
    static constexpr float TIME_INTERSTITIAL = 90;

    /// Refused for a player who has bought the ads off, for a beginner and during the cooldown. `callback` runs only
    /// when an ad was shown and has closed.
    void ShowInterstitial(const QString& where, Callback<> callback = {});
    /// Answers true when the reward has been earned and false when no ad could be shown. A video closed before its end
    /// answers nothing, so that the feature keeps its offer for another try; `onClosedEarly` hears of it, for a screen
    /// that waits on the answer.
    void ShowVideoReward(const QString& where, Callback<bool> callback, Callback<> onClosedEarly = {});
    void ShowBanner();
    void HideBanner();

protected:
    void Init() override;
    void Update() override;

private:
    /// Empty when an interstitial may be shown.
    QString ReasonToRefuseInterstitial() const;

    float timeInterstitial_ = 0;
};
