/*
 * Puts the video rewards before the player: a shop card, a home icon, a counter with its own wait,
 * and two dialogs. The card and the dialogs hand a callback to `AdsManager` and pay nothing until
 * it reports success. The card and the icon read the ladder from `VideoBonusData`, while the
 * counter keeps its deadline in the preferences. `VideoBonusDialog` reuses the panels and the
 * video request of `FreeCoinDialog` but replaces what success and claim do.
 */
#include "shop/video_bonus/video_front_ends.h"

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "platform/storage/preferences.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_settings.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_behavior.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/effects/fx_helper.h"
#include "shell/home/home_bars.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/video_bonus/video_bonus_data.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"
#include "shop/vip/user_vip_data.h"

namespace {

/// The time of day at which the counter's wait ends.
constexpr auto KEY_BOOSTER_VIDEO_TIME_STAMP = "VIDEO_STAMP";
constexpr auto kStampFormat = "HH:mm:ss";

}  // namespace

// A finished ladder has no current reward, so the card falls back to the first step, and hides if
// that is empty too. Of a step's rewards it shows the first.
void ShopV2FreeCoinItem::ParseData() {
    VideoBonusData& ladder = VideoBonusData::Instance();
    std::vector<BoosterCommodity> rewards = ladder.GetCurrentReward();
    if (rewards.empty()) rewards = ladder.GetRewardByIndex(0);
    if (rewards.empty()) return SetActive(false);
    boosterUI->ParseBooster(rewards.front());
    if (IsBox(rewards.front().type)) boosterUI->txtValue->SetTerm("Commons/TITLE_OPEN");
}

void ShopV2FreeCoinItem::OnClickWatch() {
    ClickBuy();
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::SHOP_FREE_COIN, {this, &ShopV2FreeCoinItem::DoneWatchAds});
}

void ShopV2FreeCoinItem::Update() {
    // Clamping lands the wait on exactly 0, which the equality test below relies on: 0.01 left and
    // a frame of 0.016 give 0, not -0.006.
    timeWait_ = std::max(0.0f, timeWait_ - Clock::DeltaTime());
    tranWatch->SetActive(timeWait_ == 0);
    txtTime->SetText(timeWait_ > 0 ? GameUtils::ConvertFloatToTime(timeWait_, GameUtils::kClock) : QString());
}

void ShopV2FreeCoinItem::DoneWatchAds(bool done) {
    if (!done) return;
    // Only the repeated first step starts the card's own wait; a step of the ladder goes through
    // `PayVideoStep` without it.
    if (VideoBonusData::Instance().GetCurrentReward().empty()) {
        timeWait_ = TIME_WAIT;
        UserProfile::Instance().AddBooster(LogSource::Shop, boosterUI->booster);
        FxHelper::Instance().ShowBoosterEffectV2(boosterUI->booster, this, 0.1f);
    } else {
        PayVideoStep(this);
    }
    ParseData();
}

void IconVideoReward::Reload() {
    panelAds->SetActive(!UserBonusOffline::Instance().isShowBonus);
}

void IconVideoReward::OnClickIcon() {
    BaseIcon::OnClickIcon();
    GameManager::Instance().OnShowDialog<VideoBonusDialogV2>();
    LogBehavior::LogPush("VideoBonus");
}

void IconVideoReward::Init() {
    Reload();
    UpdateGiftUI();
    VideoBonusData::Instance().callbackUpdateState = {this, &IconVideoReward::UpdateGiftUI};
}

void IconVideoReward::UpdateGiftUI() {
    boxAdsItem->SetOpened(VideoBonusData::Instance().IsCompleted());
}

bool BoosterVideoIcon::CheckCowndownWatch() {
    const QTime stamp =
        QTime::fromString(Preferences::Instance().GetString(KEY_BOOSTER_VIDEO_TIME_STAMP), kStampFormat);
    const int remaining = Clock::Now().time().secsTo(stamp);
    // The stamp has no date, so one left from another day can seem hours ahead; more than twice
    // the interval counts as over. With an interval of 300, a stamp 180 seconds ahead waits and
    // one 32400 ahead does not. An unreadable stamp is an invalid time, for which `secsTo` gives
    // 0.
    const bool waiting = remaining > 0 && float(remaining) <= 2 * refreshAdsInterval;
    btnClickWatch->SetInteractable(!waiting);
    txtCowndown->SetText(waiting ? GameUtils::ConvertFloatToTime(float(remaining), GameUtils::kMinuteClock) : "Watch");
    return !waiting;
}

void BoosterVideoIcon::OnFinishWatchVideo(bool isSuccess) {
    if (!isSuccess) return;
    UserProfile::Instance().AddBooster(LogSource::VideoBonus, {BoosterType::VIDEO, 1});
    // With an interval of 300, a video finished at 10:00:00 stores 10:05:00.
    Preferences::Instance().SetString(KEY_BOOSTER_VIDEO_TIME_STAMP,
                                      Clock::Now().addSecs(qint64(refreshAdsInterval)).toString(kStampFormat));
}

void FreeCoinDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    SetWatch(true);
}

void FreeCoinDialog::FreeCoin(const QString& title, const QString& message, const QString& rewardMessage,
                              Callback<> callback) {
    txtTitle->SetText(title);
    txtMessage->SetText(message);
    rewardMessage_ = rewardMessage;
    callback_ = std::move(callback);
}

void FreeCoinDialog::ClickWatchVideo() {
    const auto answer = [this](bool watched) {
        // An unfinished video leaves the offer open. The call is virtual, so `VideoBonusDialog`
        // handles the same click in its own way.
        if (watched) OnWatchVideoSuccess();
    };
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::VIDEO_FREE_COIN, {this, answer});
}

void FreeCoinDialog::ClickClaimReward() {
    callback_.RunOnce();
    OnCloseDialog();
}

void FreeCoinDialog::OnWatchVideoSuccess() {
    txtMessage->SetText(rewardMessage_);
    SetWatch(false);
}

void FreeCoinDialog::SetWatch(bool watching) {
    panelWatchVideo->SetActive(watching);
    panelClaim->SetActive(!watching);
}

void VideoBonusDialog::OnShow(Callback<> callback) {
    FreeCoinDialog::OnShow(std::move(callback));
    // A factor of 1.1 leaves 0.1, shown as +10%; the rounding hides the float error. At 0 the
    // label is blank.
    const float vipBonus = UserVIPData::Instance().Multiple_AdsCoinBonus() - 1;
    txtVIPPlusPercent->SetText(vipBonus > 0 ? Format("+{0}% VIP", qRound(vipBonus * 100)) : QString());
    ShowOffer();
}

void VideoBonusDialog::ClickClaimReward() {
    // Clearing the flag first makes a second click pay nothing while the coins still fly. The base
    // method is not called, so the dialog stays open for the next offer.
    if (!std::exchange(isreward_, false)) return;
    UserBonusVideoData& bonus = UserBonusVideoData::Instance();
    // Computed before `RewardBonus`, which can change the amount on offer.
    const qint64 coins = GameUtils::RoundUpValue(
        qint64(float(bonus.GetBonusMoney()) * UserVIPData::Instance().Multiple_AdsCoinBonus()), 2);
    UserProfile::Instance().AddBooster(LogSource::VideoBonus, {BoosterType::COIN, coins});
    bonus.RewardBonus();
    FxHelper::Instance().ShowCoinEffectWithOffset(panelClaim, TopMenuUI::IconOf(BoosterType::COIN), 1, 1, 5, 0.1f,
                                                  {this, &VideoBonusDialog::OfferAgain});
}

void VideoBonusDialog::OfferAgain() {
    ShowOffer();
    Tween::Scale(panel, 1, transitionTime).From(0).Ease(QEasingCurve::OutBack);
}

void VideoBonusDialog::OnWatchVideoSuccess() {
    isreward_ = true;
    SetWatch(false);
    ReportProgress(MissionID::WATCH_VIDEO);
}

void VideoBonusDialog::ShowOffer() {
    const qint64 coins = UserBonusVideoData::Instance().GetBonusMoney();
    SetWatch(true);
    txtMessage->SetText(Format(LanguageManager::GetString("DES_WATCHCOIN", LanguageCategory::Commons), coins));
    // An offer of 400 counts up from 200; above 500 the count starts `NEXT_BONUS_MONEY` below the
    // offer.
    txtValue->AddValueAnimtion(coins <= 500 ? coins / 2 : coins - UserBonusVideoData::NEXT_BONUS_MONEY, coins, 1);
}
