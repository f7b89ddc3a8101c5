#pragma once

#include <QMap>
#include <memory>

#include "platform/engine/event.h"

/// The platform's source of advertisements. Its events may be raised before the call that causes them returns.
class AdMediation : public QObject {
public:
    enum class Format { Interstitial, RewardedVideo };

    /// The source that was installed, else the `StandInAds`.
    static AdMediation& Instance();
    static void Install(std::unique_ptr<AdMediation> mediation);

    virtual void Initialize(const QString& appKey) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsReady(Format format) const = 0;
    virtual void Show(Format format) = 0;
    /// The networks that could serve a format: records parted by "$$$", each "rank~~~name~~~state~~~placement JSON".
    virtual QString DescribeNetworks(Format format) const = 0;

    /// The banner is of the standard size, at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void SetBannerShown(bool shown) = 0;
    virtual void DestroyBanner() = 0;

    virtual void ConfigureOfferWall(const QMap<QString, QString>& parameters) = 0;
    virtual void ShowOfferWall() = 0;

    Event<Format> onOpened;
    /// The video on screen has been watched for long enough.
    Event<> onRewarded;
    Event<Format> onClosed;
    Event<> onBannerLoaded;
    Event<> onBannerLoadFailed;
    Event<bool> onOfferWallAvailable;
    /// With a description of the fault.
    Event<const QString&> onOfferWallFailed;
};
