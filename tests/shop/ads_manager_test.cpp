/*
 * Checks rewarded videos, interstitials, banners and the reading of the mediation's network
 * description. Requests go through the AdsManager singleton to an installed ad network, and the
 * fixture gathers what comes back: `answers` takes the yes or no of a video request, `closedEarly`
 * counts the videos left before their end. Tests that need a network without videos install one
 * before their first request, because the requests use whichever network is installed at that
 * moment.
 */
#include "shop/ads/ads_manager.h"

#include "platform/standins/attribution.h"
#include "player_data/record/user_datas.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "shop/ads/iron_source_manager.h"
#include "shop/ads/mediation_info.h"
#include "support/game_test.h"
#include "support/stand_in_play.h"

namespace {

/// A network with no videos, whose banner never loads.
class PoorAdNetwork : public StandInAds {
public:
    QString description;
    int bannerRequests = 0;

    bool IsReady(Format format) const override { return format == Format::Interstitial && StandInAds::IsReady(format); }
    QString DescribeNetworks(Format) const override { return description; }
    void LoadBanner() override {
        ++bannerRequests;
        // The failure is reported from inside the request itself, so the wait for the next try
        // starts at once.
        onBannerLoadFailed();
    }
};

class Ads : public GameTest {
protected:
    // Level 2 is needed because a player of level 1 is shown no interstitials.
    Ads() { StartPlayer({.level = 2}); }

    static PoorAdNetwork& UsePoorNetwork() {
        AdMediation::Install(std::make_unique<PoorAdNetwork>());
        // The cast holds because the line above has just installed this type; the reference lasts
        // until another network is installed.
        return static_cast<PoorAdNetwork&>(AdMediation::Instance());
    }

    void AskForVideo() {
        AdsManager::Instance().ShowVideoReward(AdsVideoLocal::VIDEO_BONUS,
                                               {Owner(), [this](bool earned) { answers.push_back(earned); }},
                                               {Owner(), [this] { ++closedEarly; }});
    }

    bool InterstitialShowsAfter(float seconds) {
        AdsManager& ads = AdsManager::Instance();
        Wait(seconds);
        ads.ShowInterstitial(AdsInterstitialLocal::HOME_SCENE);
        if (!Find<AdPanel>()) return false;
        // The ad is closed so that the next call starts with a clear screen and cannot find this
        // one.
        CloseAd(*this);
        return true;
    }

    std::vector<bool> answers;
    int closedEarly = 0;
};

TEST_F(Ads, AVideoPaysOnlyWhenWatchedToTheEndAndAnswersNothingWhenCutShort) {
    AskForVideo();
    Wait(AdPanel::kVideoSeconds - 0.5f);
    CloseAd(*this);
    AskForVideo();
    WatchVideo(*this);
    AskForVideo();
    PressKey(Qt::Key_Escape);

    // A video cut short gives no `false`; that answer is kept for requests that could not be
    // served.
    EXPECT_EQ(answers, (std::vector{true}));
    EXPECT_EQ(closedEarly, 2);
    // The count goes up for a video that is opened, even if it is left early.
    EXPECT_EQ(UserBehaviorDatas::Instance().countWatchAds, 3);
    const auto events = Attribution::Instance().journal.Entries();
    EXPECT_EQ(std::ranges::count(events, "af_ad_opened_video", &ServiceJournal::Entry::name), 3);
    EXPECT_EQ(std::ranges::count(events, "af_ad_complete_video", &ServiceJournal::Entry::name), 1);
}

TEST_F(Ads, ARequestDuringAVideoIsRefusedAndLeavesItsRewardAlone) {
    AskForVideo();
    AskForVideo();
    WatchVideo(*this);
    // The refusal comes at once, while the first video is still running, so `false` stands before
    // `true`.
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(Ads, AnInterstitialStandsInForAMissingVideoUnlessTheyAreSwitchedOff) {
    UsePoorNetwork();
    // A purchase does not stop an interstitial the player asked for in place of a video.
    UserDatas::Instance().BuyIAP();
    AskForVideo();
    CloseAd(*this);
    IronSourceManager::SetRemoveInterstitialAds(1);
    AskForVideo();
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(Ads, InterstitialsKeepTheirDistance) {
    EXPECT_FALSE(InterstitialShowsAfter(14));
    // The refused request at 14 s does not restart the wait: 14 + 2 = 16 s is enough. In the same
    // way 89 + 2 = 91 s is enough after the first ad.
    EXPECT_TRUE(InterstitialShowsAfter(2));
    EXPECT_FALSE(InterstitialShowsAfter(89));
    EXPECT_TRUE(InterstitialShowsAfter(2));
}

TEST_F(Ads, BeginnersAndBuyersAreSpared) {
    UserLevelData::Instance().currentLevel = 1;
    EXPECT_FALSE(InterstitialShowsAfter(16));
    AdsManager::Instance().ShowBanner();
    EXPECT_TRUE(Find("adBanner"));
    AdsManager::Instance().HideBanner();

    UserLevelData::Instance().currentLevel = 2;
    UserDatas::Instance().BuyIAP();
    // The 16 s waited above still count, so with level 2 the purchase alone holds the ad back.
    EXPECT_FALSE(InterstitialShowsAfter(0));
    AdsManager::Instance().ShowBanner();
    EXPECT_FALSE(Find("adBanner"));
}

TEST_F(Ads, AFailedBannerIsAskedForEveryTwoSeconds) {
    const PoorAdNetwork& network = UsePoorNetwork();
    AdsManager::Instance().ShowBanner();
    Wait(5);
    // Requests fall at 0, 2 and 4 s.
    EXPECT_EQ(network.bannerRequests, 3);
}

TEST_F(Ads, TheServingNetworkIsReadFromTheMediationsDescription) {
    const QString listed = R"({"controllerConfig":{"instancesMap":{"rewardedVideo":[{"instances":["a","b"]}]}}})";
    UsePoorNetwork().description =
        QStringList{"0~~~Plain~~~2~~~{}", R"(1~~~Zoned~~~1~~~{"unitId":"u","zoneId":"z"})", "2~~~Short~~~1",
                    "3~~~First~~~1~~~" + listed, "4~~~Second~~~x~~~" + listed}
            .join("$$$");
    QStringList read;
    for (const AdsInformation& network : MediationInfo::GetAdsInformation(AdMediation::Format::RewardedVideo)) {
        read << network.Name + ' ' + network.Id + (network.Available ? " ready" : "");
    }
    // Without ids the network is called "default", and `zoneId` wins over `unitId`. "Short" lacks
    // its fourth field and is left out, and the two with a list of instances get "a" and "b".
    EXPECT_EQ(read, (QStringList{"Plain default", "Zoned z ready", "First a ready", "Second b"}));
    EXPECT_EQ(MediationInfo::GetAvailableAdsInformation(AdMediation::Format::RewardedVideo)->Name, "Zoned");
    ExpectError("GetAdsInformation: ");
}

}  // namespace
