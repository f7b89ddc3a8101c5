/*
 * Decides whether an interstitial may run now and turns the results of `IronSourceManager` into
 * the answers its callers expect. The cooldown in `timeInterstitial_` falls by frame time in
 * `Update` and is refilled when an interstitial asked for here closes. Rewarded videos skip these
 * refusals.
 */
#include "shop/ads/ads_manager.h"

#include "match/entry/join_game_helper.h"
#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "services/game_api/network_helper.h"
#include "shell/core/game_manager.h"
#include "shop/ads/iron_source_manager.h"

namespace {

constexpr float kQuietSecondsAtStart = 15;
constexpr int kFirstLevelWithInterstitials = 2;

}  // namespace

void AdsManager::Init() {
    // Online, the first interstitial waits 15 seconds; offline, the cooldown starts at 0.
    if (NetworkHelper::IsInternet()) timeInterstitial_ = kQuietSecondsAtStart;
}

void AdsManager::Update() {
    if (timeInterstitial_ > 0) timeInterstitial_ -= Clock::DeltaTime();
}

QString AdsManager::ReasonToRefuseInterstitial() const {
    if (UserSettingData::Instance().isNoAds) return "USER REMOVE ADS";
    if (UserLevelData::Instance().currentLevel < kFirstLevelWithInterstitials) return "USER LEVEL < 3";
    if (timeInterstitial_ > 0) return "TIME INTER > 0";
    return {};
}

void AdsManager::ShowInterstitial(const QString& where, Callback<> callback) {
    if (const QString refusal = ReasonToRefuseInterstitial(); !refusal.isEmpty()) {
        return GameManager::Instance().LogMessage(refusal);
    }
    GameManager::Instance().LogMessage("SHOW ADS");
    const auto onClosed = [this, callback] {
        timeInterstitial_ = TIME_INTERSTITIAL;
        callback();
    };
    // The empty result callback means that a missing ad is not reported; `onClosed` then never
    // runs, so the cooldown is not spent.
    IronSourceManager::Instance().ShowInterstitialAd({this, onClosed}, {}, where, JoinGameHelper::Instance().maxRoom);
}

void AdsManager::ShowVideoReward(const QString& where, Callback<bool> callback, Callback<> onClosedEarly) {
    UserBehaviorDatas::Instance().WatchAds();
    const auto onEarned = [callback] { callback(true); };
    // `Success` arrives when the video starts, so it is passed over here: the answer comes from
    // `onEarned` at the close.
    const auto onResult = [callback, onClosedEarly](ShowAdsResult result) {
        if (result == ShowAdsResult::Abandoned)
            onClosedEarly();
        else if (result != ShowAdsResult::Success)
            callback(false);
    };
    // Without a video an interstitial stands in, and its close runs `onEarned`.
    IronSourceManager::Instance().ShowRewardedAds({this, onEarned}, {this, onResult}, where,
                                                  JoinGameHelper::Instance().maxRoom, /*showRewardInstead=*/true);
}

void AdsManager::ShowBanner() {
    if (!UserSettingData::Instance().isNoAds) IronSourceManager::Instance().ShowBanner();
}

void AdsManager::HideBanner() {
    IronSourceManager::Instance().HideBanner();
}
