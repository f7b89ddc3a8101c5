#include "shop/video_bonus/video_bonus_dialog_v2.h"

#include "cues/box_opening/open_box_v2_dialog.h"
#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "services/analytics/log_game_analytics.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_asset_configs.h"
#include "shell/core/game_manager.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/video_bonus/video_bonus_data.h"

namespace {

constexpr float kOutOfSight = -1000;
/// By the index of the step to watch next.
constexpr std::array fillAmountProgress{0.06f, 0.19f, 0.30f, 0.44f, 0.55f, 0.68f, 0.81f, 0.93f, 1.0f};

QString Countdown(double seconds) {
    return GameUtils::ConvertFloatToTime(float(seconds), GameUtils::kClock);
}

}  // namespace

void PayVideoStep(const Node* from) {
    VideoBonusData& ladder = VideoBonusData::Instance();
    const std::vector<BoosterCommodity> rewards = ladder.GetCurrentReward();
    if (rewards.empty()) return;
    ladder.CollectReward();
    for (const BoosterCommodity& reward : rewards) {
        if (reward.type == BoosterType::BOX_WATCH_1 || reward.type == BoosterType::BOX_WATCH_2) {
            GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(reward.type);
        } else {
            UserProfile::Instance().AddBooster(LogSource::VideoBonus, reward);
            FxHelper::Instance().ShowBoosterEffectV2(reward, from, 0.1f);
        }
    }
}

void VideoBonusItem::ParseReward(const std::vector<BoosterCommodity>& rewards) {
    SetActive(!rewards.empty());
    if (rewards.empty()) return;
    const GameAssetConfigs& art = GameAssetConfigs::Instance();
    const auto [type, amount] = rewards.front();
    imgReward->SetSprite(type == BoosterType::COIN ? art.GetCoinSprite(amount) : art.GetBoosterSprite(type));
    txtValue->SetText(IsBox(type) && art.GetBooster(type) ? art.GetBooster(type)->DisplayName()
                                                          : Format("+{0}", GameUtils::FormatMoneyDot(amount)));
}

void VideoBonusDialogV2::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    isClickReward_ = false;
    imgFillBar->SetFillAmount(0);
    ParseData();
    float delay = 0;
    for (VideoBonusItem* item : tranRewards->Children<VideoBonusItem>()) {
        Tween::Scale(item, 1, 0.2f).From(0).Delay(delay += 0.1f).Ease(QEasingCurve::OutBack);
    }
}

void VideoBonusDialogV2::OnClickWatch() {
    SoundManager::Instance().PlayButtonClick();
    if (std::exchange(isClickReward_, true)) return;
    LogGameAnalytics::Instance().LogEvent(Format("WATCH_BONUS_TIMES_{0}", VideoBonusData::Instance().currentIndex));
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::VIDEO_BONUS, {this, &VideoBonusDialogV2::DoneWatchAds},
                                           {this, [this] { isClickReward_ = false; }});
}

void VideoBonusDialogV2::AnimationShow() {
    SetAlpha(1);
    Tween::LocalMoveY(panel, 0, 0.4f)
        .From(kOutOfSight)
        .Ease(QEasingCurve::OutBack)
        .OnComplete(this, &VideoBonusDialogV2::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
}

void VideoBonusDialogV2::AnimationHide() {
    Tween::LocalMoveY(panel, kOutOfSight, transitionTime)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &VideoBonusDialogV2::OnCompleteHide);
    Tween::Fade(this, 0, transitionTime).Id(panel);
}

void VideoBonusDialogV2::Update() {
    const auto [state, secondsToReset, secondsToNext] = VideoBonusData::Instance().GetVideoBonusState();
    const bool completed = state == VideoBonusState::COMPLETED;
    const bool waiting = completed || state == VideoBonusState::WAIT_NEXT;
    btWatch->SetActive(!waiting);
    tranWait->SetActive(waiting);
    txtWait->SetTerm(completed ? "Feature/VIDEOBONUS_RESET" : "Feature/VIDEOBONUS_NEXT");
    txtTimeWait->SetText(Countdown(completed ? secondsToReset : secondsToNext));
    txtTimeReset->SetText(Countdown(secondsToReset));
    if (state == VideoBonusState::RESET) ParseData();
}

void VideoBonusDialogV2::ParseData() {
    VideoBonusData& ladder = VideoBonusData::Instance();
    int step = 0;
    for (VideoBonusItem* item : tranRewards->Children<VideoBonusItem>()) {
        item->ParseReward(ladder.GetRewardByIndex(step));
        item->SetCollected(step < ladder.currentIndex);
        item->SetCurrent(step++ == ladder.currentIndex);
    }
    Tween::Kill(imgFillBar);
    const int reached = std::clamp<int>(ladder.currentIndex, 0, fillAmountProgress.size() - 1);
    Tween::Fill(imgFillBar, fillAmountProgress[reached], 0.6f).Delay(0.5f).Ease(QEasingCurve::Linear);
}

void VideoBonusDialogV2::DoneWatchAds(bool done) {
    isClickReward_ = false;
    if (!done) return;
    const std::vector<VideoBonusItem*> items = tranRewards->Children<VideoBonusItem>();
    VideoBonusItem* item = items[std::clamp<int>(VideoBonusData::Instance().currentIndex, 0, items.size() - 1)];
    item->tranPar->Play();
    PayVideoStep(item);
    ParseData();
}
