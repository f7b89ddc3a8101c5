/*
 * Runs a spin of the lucky wheel from the click to the payout. A free spin starts at once, the
 * others after a video or a purchase. `Spin` draws the slot and the multiplier and holds the prize
 * before anything moves, so the animation only shows what is already decided. `Reveal` waits out
 * the turn and multiplies the prize on the collect panel; collecting settles it and refills the
 * wheels for the next kind of spin. The `onSpin` flag keeps `Update` from refilling wheels that
 * still turn.
 */
#include "progression/wheel/wheel_dialog.h"

#include "player_data/profile/user_profile.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/common/feature_text.h"
#include "progression/missions/mission_datas.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "services/logging/log_behavior.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_asset_configs.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/purchases/iap_manager.h"

namespace {

// The signs differ so that the wheels turn against each other: eight turns clockwise here, ten
// anticlockwise on the multiplier wheel.
constexpr int kPrizeWheelTurns = -8;
constexpr int kMultiplierWheelTurns = 10;
/// How far off the screen the wheels wait.
constexpr float kWheelsAway = 800;

UserWheelLucky& Wheel() {
    return UserWheelLucky::Instance();
}

QString FreeSpinCountdown() {
    if (Wheel().isCanSpin()) return FeatureText("LUCKYSPIN_BTN_SPINNOW");
    return GameUtils::ConvertFloatToTime(float(Wheel().SecondsToFreeSpin()), GameUtils::kClock);
}

const char* InvitationKey(WheelSpinType type) {
    switch (type) {
        case WheelSpinType::FREE: return "LUCKYSPIN_SPINNOWTEXT_FREE";
        case WheelSpinType::ADS: return "LUCKYSPIN_SPINNOWTEXT_ADS";
        default: return "LUCKYSPIN_SPINNOWTEXT_IAP";
    }
}

}  // namespace

void WheelCollect::ShowCollect(const BoosterCommodity& prize, int multiple, Callback<> callback) {
    Open(prize, std::move(callback));
    imgX->SetSprite(GameAssetConfigs::Instance().GetNumberSpr(multiple));
    // At scale 0 the multiplier stays unseen until `StartAnimXValue` flies it in.
    imgX->SetLocalScale(0);
}

// Waits by hand for each stage: 0.5 s of flight, 0.2 s of landing, 1 s of counting. Collecting is
// offered only at the end, about 1.7 s after the start.
Routine WheelCollect::StartAnimXValue(const Node* start, qint64 total) {
    constexpr float kFlight = 0.5f;
    constexpr float kLanding = 0.2f;
    SoundManager::Instance().Play("find");
    imgX->SetWorldPosition(start->WorldPosition());
    Tween::Scale(imgX, 1, kFlight).Ease(QEasingCurve::OutBack);
    Tween::LocalMoveX(imgX, 0, kFlight).Ease(QEasingCurve::OutBack);
    // X and Y ease differently, which bends the flight into a curve. Both end at local 0, the
    // picture's own place in the panel.
    Tween::LocalMoveY(imgX, 0, kFlight).Ease(QEasingCurve::InBack);
    co_await Seconds(kFlight);

    SoundManager::Instance().Play("snd_CompleteGift2");
    PunchScale(imgX, 0.1f, kLanding, 10);
    co_await Seconds(kLanding);

    SoundManager::Instance().Play("sfx_coins");
    fxMutiple->SetActive(true);
    txtValue->AddValueAnimtion(total);
    co_await Seconds(1);
    OfferCollect();
}

void WheelDialog::OnShow(Callback<> callback) {
    // A routine left from an earlier showing could still move the wheels or offer its prize, so it
    // is stopped first and the prize it was leading to is settled.
    StopAllRoutines();
    prize_.Settle();
    tranCircleParent->SetLocalY(-kWheelsAway);
    tranXCircleParent->SetLocalY(kWheelsAway);
    collect->SetActive(false);
    BaseDialog::OnShow(std::move(callback));
    // Must come before `UpdateTime`, which chooses its texts by the `typeSpin_` set here.
    ParseData();
    UpdateTime();
    // A spin that was cut short never reached the steps that clear the flag and enable the
    // buttons, so both are reset here.
    SetOnSpin(false);
    SetInteractive(true);
    InviteToSpin();
}

void WheelDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    for (Node* holder : {tranCircleParent, tranXCircleParent})
        Tween::LocalMoveY(holder, 0, 0.3f).Ease(QEasingCurve::OutBack).Id(panel);
    SoundManager::Instance().Play("snd_BoxExp");
}

void WheelDialog::AnimationHide() {
    Tween::LocalMoveY(tranCircleParent, -kWheelsAway, transitionTime).Id(panel);
    Tween::LocalMoveY(tranXCircleParent, kWheelsAway, transitionTime).Id(panel);
    // Only the fade reports the end of hiding. The two moves last just as long, so the wheels are
    // gone by then.
    Tween::Fade(this, 0, transitionTime).Id(panel).OnComplete(this, &WheelDialog::OnCompleteHide);
}

void WheelDialog::OnCloseDialog() {
    BaseDialog::OnCloseDialog();
    LogBehavior::LogPop();
}

void WheelDialog::ClickCloseDialog() {
    BaseDialog::ClickCloseDialog();
    // Tests the kind of spin on offer at closing, which need not be the kind the player last made.
    if (Wheel().curSpinType != WheelSpinType::IAP)
        AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::LUCKY_WHEEL);
}

void WheelDialog::Update() {
    if (!IsOpen()) return;
    // The kind on offer can change while the dialog is open. During a spin the refill has to wait,
    // because it would replace the slots that the wheels are about to stop on.
    if (!OnSpin() && typeSpin_ != Wheel().curSpinType) ParseData();
    UpdateTime();
}

void WheelDialog::ParseData() {
    typeSpin_ = Wheel().curSpinType;
    circle->ParseWheelData(Wheel().GetSpinConfig());
    xCircle->ParseWheelData(Wheel().DisplayWheelList(typeSpin_));
}

void WheelDialog::UpdateTime() {
    SetFree(typeSpin_ == WheelSpinType::FREE);
    SetCostsVideo(typeSpin_ == WheelSpinType::ADS);
    txtTimer->SetText(FreeSpinCountdown());
    txtSpinNow->SetText(FeatureText(InvitationKey(typeSpin_)));
    // The paid spin names one price, as written, whatever the store asks in the player's currency.
    txtSpin->SetText(typeSpin_ == WheelSpinType::IAP ? QString("0.99$") : FeatureText("LUCKYSPIN_BTN_SPIN"));
}

void WheelDialog::SetInteractive(bool interactive) {
    for (Button* button : buttons) button->SetInteractable(interactive);
}

Tween WheelDialog::InviteToSpin() {
    return Tween::Fade(canSpinNow, 1, 0.2f).From(0);
}

// `OUTPIN` starts nothing; the click only makes its sound.
void WheelDialog::ClickSpin() {
    switch (Wheel().curSpinType) {
        case WheelSpinType::FREE: Spin("FreeSpin", LogAnalyticsEvent::WHELL_SPIN_FREE); break;
        case WheelSpinType::ADS: OfferVideoSpin(); break;
        case WheelSpinType::IAP: BuySpin(); break;
        case WheelSpinType::OUTPIN: break;
    }
    SoundManager::Instance().PlayButtonClick();
}

// `Spin` is two steps away: accepting the message box starts the video, and the spin is handed on
// as what follows it.
void WheelDialog::OfferVideoSpin() {
    const auto watch = [this] {
        AfterVideo(AdsVideoLocal::WHEEL_SPIN, {this, [this] { Spin("AdsSpin", LogAnalyticsEvent::WHELL_SPIN_ADS); }});
    };
    MessageBox::Instance()
        .ShowMessageBox(FeatureText("LUCKYSPIN_BTN_SPIN"), FeatureText("LUCKYSPIN_WATCH_DES"))
        .SetEvent({this, watch}, {});
}

void WheelDialog::BuySpin() {
    const std::optional<ShopIAPBaseConfig>& product = WheelConfigs::Instance().IAPConfig;
    // Without a product in the table there is nothing to sell, and the click ends here.
    if (!product) return;
    // The price is copied into the callback, since the store may answer long after this method has
    // returned.
    const auto onResult = [this, price = product->money](bool bought) {
        if (!bought) return;
        UserBehaviorDatas::Instance().Purchase(price);
        Spin("IapSpin", LogAnalyticsEvent::WHELL_SPIN_IAP);
    };
    IAPManager::Instance().BuyProduct(product->key_iap, "Wheel", {this, onResult});
}

// Draws, holds, reports, and only then animates. The held amount is already multiplied: a prize of
// 200 with a multiplier of 3 is held as 600. From then on `OnCollectReward`, `OnDisable` or the
// next `OnShow` settles it, so leaving in the middle of the animation does not lose it.
void WheelDialog::Spin(const QString& screen, const QString& analyticsEvent) {
    const WheelItemData slot = Wheel().GetReward();
    const int multiple = Wheel().GetMultipleReward();
    const BoosterCommodity prize = slot.Prize();
    Wheel().HoldPrize({prize.type, prize.value * multiple});
    prize_.Hold({this, [] { Wheel().PayPrizeDue(); }});
    ReportProgress(MissionID::PLAY_LUCKY_WHEEL);
    LogBehavior::LogPush(screen);
    LogGameAnalytics::Instance().LogEvent(analyticsEvent);
    // A store may answer after the player has left.
    if (!IsOpen()) return prize_.Settle();

    SetOnSpin(true);
    SetInteractive(false);
    // The invitation may still be fading in, and that tween would raise the alpha again after it
    // is set to 0.
    Tween::Kill(canSpinNow);
    canSpinNow->SetAlpha(0);
    // The wheels look for a matching kind and a matching multiplier, not for one particular slot.
    // Both conditions refer to locals of this method, so `OnSpin` must be done with them when it
    // returns.
    circle->OnSpin([&](const WheelItemData& shown) { return shown.type == slot.type; }, kPrizeWheelTurns);
    xCircle->OnSpin([&](const WheelItemData& shown) { return shown.amountPack == multiple; }, kMultiplierWheelTurns);
    SoundManager::Instance().Play("wheel_ spin");
    StartRoutine(Reveal(prize, multiple));
}

// Takes the prize by value because it runs on after `Spin` has returned. The panel opens with the
// single prize and counts up to `reward`, the same product that `Spin` held: 200 becomes 600 at a
// multiplier of 3.
Routine WheelDialog::Reveal(BoosterCommodity prize, int multiple) {
    const BoosterCommodity reward{prize.type, prize.value * multiple};
    co_await Seconds(WheelCircle::kTurnSeconds);
    circle->Winner().AnimReward();
    collect->ShowCollect(prize, multiple, {this, [this, reward] { OnCollectReward(reward); }});
    SoundManager::Instance().Play("spin_reward");

    co_await Seconds(1);
    circle->DarkenLosers();
    xCircle->DarkenLosers();
    xCircle->Winner().AnimReward();
    co_await collect->StartAnimXValue(xCircle->Winner().booster->imgIcon, reward.value);
}

void WheelDialog::OnCollectReward(const BoosterCommodity& reward) {
    // Settled before the effects, so that the payout does not depend on their running to the end.
    prize_.Settle();
    FxHelper::Instance().ShowBoosterEffectV2(reward, this, 0.1f);
    SoundManager::Instance().Play("spin_reward");
    StartRoutine(UpgradeData());
}

Routine WheelDialog::UpgradeData() {
    co_await Seconds(0.5f);
    // Started but not awaited: the positions bounce while the pauses below go on.
    StartRoutine(RefreshSlots());
    // Lets `Update` refill the wheels again. The buttons stay disabled until the invitation has
    // faded in, about 4.2 s after collecting (0.5 + 2 + 1 + 0.5 + 0.2).
    SetOnSpin(false);
    MissionDatas::Instance().CheckShowNotify();
    co_await Seconds(2);

    constexpr float kShake = 1;
    PunchPosition(panel, {2, 2}, kShake, 10);
    co_await Seconds(kShake);
    SoundManager::Instance().Play("sfx_winnerImpact");
    co_await Seconds(0.5f);
    InviteToSpin().OnComplete(this, [this] { SetInteractive(true); });
}

// The next frame fills the wheels for the new kind of spin at once; their positions then bounce one by one.
Routine WheelDialog::RefreshSlots() {
    // The multiplier wheel starts only when the prize wheel has finished, and its list is asked
    // for only then.
    co_await circle->UpgradeData(Wheel().GetSpinConfig());
    co_await xCircle->UpgradeData(Wheel().DisplayWheelList(Wheel().curSpinType));
}

void IconLuckyWheel::OnClickIcon() {
    NotiIcon::OnClickIcon();
    GameManager::Instance().OnShowDialog<WheelDialog>();
    LogBehavior::LogPush(LogBehavior::LogEvent::WHEEL);
}

void IconLuckyWheel::CustomUpdate() {
    // The badge and the text rest on the same test, so the countdown shows just when the badge is
    // off.
    OnNoti(Wheel().isCanSpin());
    txtTimer->SetText(FreeSpinCountdown());
}
