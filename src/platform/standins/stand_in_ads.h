#pragma once

#include "platform/standins/ad_mediation.h"
#include "platform/ui/label.h"

/// Takes the place of a full-screen ad. It can be closed at any time.
class AdPanel : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/StandIns/PlaceholderAd";
    static constexpr float kVideoSeconds = 3;

    WIRED(Label, txtCountdown)
    OBSERVED(bool, video, Video, false)
    /// The share of the video that has been watched.
    OBSERVED(float, progress, Progress, 0)

    Callback<> onWatched;
    Callback<> onClosed;

    void PlayVideo() { StartRoutine(CountDown()); }
    Q_INVOKABLE void Close();

private:
    Routine CountDown();
};

/// Stands in for an ad network with plainly marked placeholders. An ad is always ready unless one is on screen, and
/// there is no offer wall.
class StandInAds : public AdMediation {
public:
    void Initialize(const QString&) override {}
    void SetPaused(bool) override {}

    void LoadInterstitial() override {}
    bool IsReady(Format) const override { return !panel_ || panel_->IsDestroyed(); }
    void Show(Format format) override;
    QString DescribeNetworks(Format) const override { return R"(0~~~Placeholder~~~1~~~{"placementId":"placeholder"})"; }

    void LoadBanner() override;
    void SetBannerShown(bool shown) override;
    void DestroyBanner() override;

    void ConfigureOfferWall(const QMap<QString, QString>&) override { onOfferWallAvailable(false); }
    void ShowOfferWall() override { onOfferWallFailed("There is no offer wall"); }

private:
    QPointer<AdPanel> panel_;
    QPointer<Node> banner_;
};
