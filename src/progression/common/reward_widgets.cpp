/*
 * Gives the reward screens their punches, their video offers and the steps of collecting a prize.
 * A punch is one linear tween from 0 to 1 whose swing dies out by itself. CollectPanel opens at
 * rest with its button off, takes a click only after OfferCollect, and runs its callback as the
 * banner leaves.
 */
#include "progression/common/reward_widgets.h"

#include <numbers>

#include "shell/sound/sound_manager.h"
#include "shop/ads/ads_manager.h"

namespace {

constexpr float kBannerSeconds = 0.2f;
constexpr float kBannerHiddenY = -200;

/// How far a punch has swung at `t`, from 0 to 1 of its time: out and back `swings` times, each less far.
float Swing(float t, float swings) {
    // With 2 swings it stands at 0.75 a quarter of the way, at -0.25 after three quarters, and at
    // 0 at the end, so the node finishes at rest.
    return (1 - t) * std::sin(t * swings * std::numbers::pi_v<float>);
}

/// A short punch still swings out and back once.
float SwingsOf(float seconds, int vibrato) {
    // A vibrato of 10 over 0.5 seconds gives 5; over 0.1 seconds it gives 1, which is raised to 2.
    return float(std::max(2, int(float(vibrato) * seconds)));
}

}  // namespace

Tween PunchScale(Node* node, float strength, float seconds, int vibrato) {
    const float swings = SwingsOf(seconds, vibrato);
    const auto wobble = [node, strength, swings](float t) { node->SetLocalScale(1 + strength * Swing(t, swings)); };
    return Tween::Value(node, 0, 1, seconds, wobble).Ease(QEasingCurve::Linear);
}

Tween PunchPosition(Node* node, QVector2D strength, float seconds, int vibrato) {
    const float swings = SwingsOf(seconds, vibrato);
    // The node must stand in its proper place when this is called, for this is the position it is
    // brought back to.
    const QVector2D rest = node->LocalPosition();
    const auto shake = [node, strength, swings, rest](float t) {
        node->SetLocalPosition(rest + strength * Swing(t, swings));
    };
    return Tween::Value(node, 0, 1, seconds, shake).Ease(QEasingCurve::Linear);
}

void AfterVideo(const QString& placement, const Callback<>& onWatched) {
    const auto onEnded = [onWatched](bool watched) {
        if (watched) onWatched();
    };
    AdsManager::Instance().ShowVideoReward(placement, {onWatched.Owner(), onEnded});
}

void PendingPrize::Hold(Callback<> grant) {
    grant_ = std::move(grant);
    // Only the first Hold subscribes. The handler settles whatever grant is held on quitting, so
    // later prizes need no subscription of their own.
    if (!std::exchange(watchesQuit_, true)) World::Current().onQuit.Add(grant_.Owner(), [this] { Settle(); });
}

void CollectPanel::Open(const BoosterCommodity& prize, Callback<> callback) {
    callBack_ = std::move(callback);
    SetActive(true);
    Rest();
    booster->ParseBooster(prize);
    // A count still running for the last prize would write over the zero set next.
    Tween::Kill(txtValue);
    txtValue->ParseData(0);
    Tween::LocalMoveY(banner, 0, kBannerSeconds).From(kBannerHiddenY);
}

void CollectPanel::OfferCollect() {
    btCollect->SetInteractable(true);
    fxCollect->SetActive(true);
    SoundManager::Instance().Play("spin_reward");
}

void CollectPanel::OnClickCollect() {
    // The button goes off before the banner leaves, so a second click cannot collect again, and a
    // slide still coming in is stopped.
    Rest();
    Tween::LocalMoveY(banner, kBannerHiddenY, kBannerSeconds).OnComplete(this, [this] { SetActive(false); });
    SoundManager::Instance().Play("rewards");
    callBack_.RunOnce();
}

void CollectPanel::Rest() {
    Tween::Kill(banner);
    btCollect->SetInteractable(false);
    fxMutiple->SetActive(false);
    fxCollect->SetActive(false);
}

void CountingIcon::OnChangeValue(int count) {
    txtValue->SetText(QString::number(count));
    OnNoti(count > 0);
}
