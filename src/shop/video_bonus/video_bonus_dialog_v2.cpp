/*
 * Shows the day's ladder as a strip of cards and pays a step for a watched video. OnShow lays out
 * the cards from VideoBonusData; Update then asks the ladder for its state and swaps the watch
 * button for a countdown. A finished ad goes through DoneWatchAds to CollectCurrentStep, which
 * adds the goods and moves the ladder on in one frame, while the card's show runs on and calls
 * back to slide the strip. PayVideoStep makes the same payment without the dialog. The opening and
 * the later slide both run on `tranRewards`, so starting one ends the other.
 */
#include "shop/video_bonus/video_bonus_dialog_v2.h"

#include "cues/box_opening/open_box_v2_dialog.h"
#include "platform/engine/log.h"
#include "platform/engine/text.h"
#include "platform/ui/reading.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "services/analytics/log_game_analytics.h"
#include "services/logging/log_behavior.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_asset_configs.h"
#include "shell/core/game_manager.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/ads/iron_source_manager.h"
#include "shop/video_bonus/video_bonus_data.h"

namespace {

constexpr float kOutOfSight = -1000;

/// The show of collecting a step: the card swells, the goods are paid, and the card dims.
constexpr struct {
    float swell = 0.1f, swellSeconds = 0.2f;
    int swellVibrato = 10;
    float beforePay = 0.5f, afterPay = 0.5f;
    float dimmedAlpha = 0.6f, dimSeconds = 0.2f;
} kCollect;

/// On opening, the steps pop up one after another, and then the bar and the strip reach the current step, taking
/// longer the further it is. After a collect they move on together once the card has settled.
constexpr struct {
    float popInterval = 0.1f, popSeconds = 0.2f;
    float openingSecondsPerStep = 0.05f;
    float delayAfterCollect = 0.5f, secondsAfterCollect = 0.6f;
} kStrip;

/// A step that waits to be collected bobs gently.
constexpr struct { float scale = 1.06f, seconds = 0.8f; } kBob;

/// The boxes that a step opens on the box screen instead of paying.
bool OpensBoxScreen(BoosterType type) {
    return type == BoosterType::BOX_WATCH_1 || type == BoosterType::BOX_WATCH_2;
}

QString Countdown(double seconds) {
    return GameUtils::ConvertFloatToTime(float(seconds), GameUtils::kClock);
}

/// The tables are indexed by the step reached, of which a complete ladder of 8 reaches the last.
int TableIndex(int step) {
    // Both tables hold 9 entries, so an index clamped to 0..8 by the size of one also fits the
    // other. They must stay the same length.
    return std::clamp<int>(step, 0, VideoBonusDialogV2::posTranRewards.size() - 1);
}

/// The steps run the way the player reads, so the strip slides the other way for a right-to-left reader.
float StripX(int reached) {
    // The index is not checked here: `reached` has to come from TableIndex.
    return Reading::Forward(VideoBonusDialogV2::posTranRewards[reached]);
}

/// Adds what a step pays to the player's goods, all in the frame that collects it, so that no save can hold the step
/// as collected without them. A box is held among them until its screen spends it to open it.
void AddGoods(const std::vector<BoosterCommodity>& rewards) {
    for (const BoosterCommodity& reward : rewards) {
        if (OpensBoxScreen(reward.type)) UserDatas::Instance().AddBooster(reward.type, 0);
        UserProfile::Instance().AddBooster(LogSource::VideoBonus, reward);
    }
}

/// Opens a box that a step paid but that the game closed before its screen could open it.
void OpenHeldBox() {
    for (const BoosterType type : {BoosterType::BOX_WATCH_1, BoosterType::BOX_WATCH_2}) {
        // Stops at the first box that opens, so a second held box waits for the next show of the
        // dialog.
        if (UserDatas::Instance().Balance(type) > 0 && OpenBoxV2Dialog::SpendAndOpen(type)) return;
    }
}

}  // namespace

void PayVideoStep(const Node* from) {
    VideoBonusData& ladder = VideoBonusData::Instance();
    // A copy taken before CollectReward moves the index on; asked afterwards, the ladder would
    // give the next step's rewards.
    const std::vector<BoosterCommodity> rewards = ladder.GetCurrentReward();
    if (rewards.empty()) return;
    AddGoods(rewards);
    ladder.CollectReward();
    for (const BoosterCommodity& reward : rewards) {
        if (OpensBoxScreen(reward.type))
            OpenBoxV2Dialog::SpendAndOpen(reward.type);
        else
            FxHelper::Instance().ShowBoosterEffectV2(reward, from, 0.1f);
    }
}

void VideoBonusItem::OnEnable() {
    // Hidden until OnAnimShow pops the card up. A collected card is put back to full size by
    // OnCollected, so it stands there from the start and its pop changes nothing.
    SetLocalScale(0);
}

void VideoBonusItem::ParseReward(const std::vector<BoosterCommodity>& rewards, bool onCollected, bool onCurrent) {
    // OnCollect pays from this copy, so a card pays what it was last given to show.
    rewards_ = rewards;
    SetActive(!rewards.empty());
    if (rewards.size() == 1) {
        const GameAssetConfigs& art = GameAssetConfigs::Instance();
        const auto [type, amount] = rewards.front();
        imgReward->SetSprite(type == BoosterType::COIN ? art.GetCoinSprite(amount) : art.GetBoosterSprite(type));
        // A box without an entry in the art configs falls back to showing its amount, like any
        // other reward.
        const bool named = OpensBoxScreen(type) && art.GetBooster(type);
        txtValue->SetText(named ? art.GetBooster(type)->DisplayName()
                                : Format("+{0}", GameUtils::FormatMoneyDot(amount)));
    }
    OnCollected(onCollected);
    OnCurrent(onCurrent);
}

void VideoBonusItem::OnCollected(bool isCollected) {
    SetCollected(isCollected);
    canReward->SetAlpha(isCollected ? kCollect.dimmedAlpha : 1);
    // Ends the endless bob and undoes whatever scale it had reached, so that calling this again
    // never stacks a second loop on the first.
    Tween::Kill(anim);
    anim->SetLocalScale(1);
    anim->SetRotation(0);
    if (isCollected) {
        SetLocalScale(1);
        SetRotation(0);
    } else {
        Tween::Scale(anim, kBob.scale, kBob.seconds)
            .Ease(QEasingCurve::InOutSine)
            .Loops(Tween::kForever, Tween::Loop::Yoyo);
    }
    tranPar->Stop();
}

void VideoBonusItem::OnAnimShow() {
    Tween::Scale(this, 1, kStrip.popSeconds).Ease(QEasingCurve::OutBack);
}

void VideoBonusItem::OnCollect(Callback<> callback) {
    // The goods are added before the show starts, so what is held below only has to present them.
    // It runs from the sequence after the swell and the wait, 0.2 + 0.5 = 0.7 seconds in, or
    // earlier from OnDisable if the card goes away first.
    AddGoods(rewards_);
    show_.Hold({this, [this, callback = std::move(callback)] { OnCollectReward(callback); }});
    Sequence(canReward)
        .Append(PunchScale(canReward, kCollect.swell, kCollect.swellSeconds, kCollect.swellVibrato))
        .AppendInterval(kCollect.beforePay)
        .AppendCallback([this] { show_.Settle(); })
        .AppendInterval(kCollect.afterPay)
        .Append(Tween::Fade(canReward, kCollect.dimmedAlpha, kCollect.dimSeconds));
}

void VideoBonusItem::OnCollectReward(const Callback<>& callback) {
    for (size_t i = 0; i < rewards_.size(); ++i) {
        const BoosterCommodity& reward = rewards_[i];
        if (OpensBoxScreen(reward.type)) {
            auto* box = OpenBoxV2Dialog::SpendAndOpen(reward.type);
            // With no screen there is no closing to wait for, so the step is marked at once;
            // otherwise the strip would never move on.
            if (!box) return ShowCollected(callback);
            box->OnClosed.Add(this, [this, callback] { ShowCollected(callback); });
        } else {
            // Only the first reward marks the step, so three kinds of goods make three flights but
            // run `callback` once.
            if (i == 0) ShowCollected(callback);
            FxHelper::Instance().ShowBoosterEffectV2(reward, this, 0.1f);
        }
    }
}

void VideoBonusItem::ShowCollected(const Callback<>& callback) {
    OnCollected(true);
    OnCurrent(false);
    // Has to follow OnCollected, which stops these particles.
    tranPar->Play();
    callback();
}

void VideoBonusBoxAdsItem::SetOpened(bool opened) {
    opened_ = opened;
    canGift->SetActive(!opened);
    tranOpen->SetActive(opened);
    tranLock->SetActive(!opened);
    tranBubble->SetActive(!opened);
    Tween::Kill(canGift);
    if (!opened) PlayGifts();
}

void VideoBonusBoxAdsItem::PlayGifts() {
    // Starts from nothing, and the picture is changed only while the gift is faded out, so the
    // swap is not seen. One round lasts 0.2 + 5 + 0.2 = 5.4 seconds.
    canGift->SetAlpha(0);
    Sequence(canGift)
        .AppendCallback([this] { imgGift->SetSprite(GameUtils::GetRandom(sprGifts, glimpses_)); })
        .Append(Tween::Fade(canGift, 1, kGiftFade).From(0))
        .AppendInterval(kGiftHold)
        .Append(Tween::Fade(canGift, 0, kGiftFade))
        .Loops(Tween::kForever);
}

void VideoBonusDialogV2::OnEnable() {
    BaseDialog::OnEnable();
    // The bar and the strip go back to where the opening animation starts; PlayShowAnimation moves
    // them on from here.
    imgFillBar->SetFillAmount(0);
    tranRewards->SetLocalX(Reading::Forward(kStripAtRest));
    isClickReward_ = false;
}

void VideoBonusDialogV2::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    ParseData();
    OpenHeldBox();
}

void VideoBonusDialogV2::OnCloseDialog() {
    BaseDialog::OnCloseDialog();
    LogBehavior::LogPop();
}

// Only an ad on screen keeps the button busy: a video closed early answers nothing but its early close.
void VideoBonusDialogV2::OnClickWatch() {
    SoundManager::Instance().PlayButtonClick();
    if (isClickReward_ && IronSourceManager::Instance().IsShowingAds()) return;
    isClickReward_ = true;
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::VIDEO_BONUS, {this, &VideoBonusDialogV2::DoneWatchAds},
                                           {this, [this] { isClickReward_ = false; }});
    LogGameAnalytics::Instance().LogEvent(Format("WATCH_BONUS_TIMES_{0}", VideoBonusData::Instance().currentIndex));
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
    VideoBonusData& ladder = VideoBonusData::Instance();
    // Without steps there is nothing to watch or wait for, so the dialog is left as it is.
    if (ladder.GetRewards().empty()) return;
    const auto [state, secondsToReset, secondsToNext] = ladder.GetVideoBonusState();
    const bool completed = state == VideoBonusState::COMPLETED;
    const bool waiting = completed || state == VideoBonusState::WAIT_NEXT;
    btWatch->SetActive(!waiting);
    tranWait->SetActive(waiting);
    if (waiting) {
        txtWait->SetTerm(completed ? "Feature/VIDEOBONUS_RESET" : "Feature/VIDEOBONUS_NEXT");
        txtTimeWait->SetText(Countdown(completed ? secondsToReset : secondsToNext));
    }
    rightItem->SetResetTime(Countdown(secondsToReset));
    // RESET comes from a single query, so the cards are laid out afresh once, and the next frame
    // already gets READY or WAIT_NEXT.
    if (state == VideoBonusState::RESET) ParseData();
}

void VideoBonusDialogV2::ParseData() {
    VideoBonusData& ladder = VideoBonusData::Instance();
    const int steps = int(ladder.GetRewards().size());
    int step = 0;
    for (VideoBonusItem* item : Items()) {
        // Cards are matched to steps by their order in the strip. With `currentIndex` 2, cards 0
        // and 1 are collected and card 2 is current; a card past the ladder's end gets no rewards
        // and hides.
        item->ParseReward(ladder.GetRewardByIndex(step), step < ladder.currentIndex, step == ladder.currentIndex);
        ++step;
    }
    rightItem->OnCollect(ladder.currentIndex >= steps);
    PlayShowAnimation(TableIndex(ladder.currentIndex));
}

void VideoBonusDialogV2::PlayShowAnimation(int reached) {
    Tween::Kill(tranRewards);
    Sequence show(tranRewards);
    for (VideoBonusItem* item : Items()) {
        if (!item->IsActiveSelf()) continue;
        // The card is held weakly because it may be gone by the time its turn comes.
        show.AppendCallback([item = QPointer(item)] {
            if (item) item->OnAnimShow();
        });
        show.AppendInterval(kStrip.popInterval);
    }
    // Reaching step 3 gives 4 * 0.05 = 0.2 seconds for the bar and then another 0.2 for the strip,
    // since the two are appended and not joined.
    const float seconds = float(reached + 1) * kStrip.openingSecondsPerStep;
    show.Append(Tween::Fill(imgFillBar, fillAmountProgress[reached], seconds).Ease(QEasingCurve::Linear))
        .Append(Tween::LocalMoveX(tranRewards, StripX(reached), seconds).Ease(QEasingCurve::Linear));
}

void VideoBonusDialogV2::DoneWatchAds(bool done) {
    // Cleared before the checks, so an ad that earned nothing also frees the button.
    isClickReward_ = false;
    if (!done || VideoBonusData::Instance().GetCurrentReward().empty()) return;
    CollectCurrentStep();
    LogBehavior::LogNoPush("Ads");
}

void VideoBonusDialogV2::CollectCurrentStep() {
    VideoBonusData& ladder = VideoBonusData::Instance();
    VideoBonusItem* item = ItemAt(ladder.currentIndex);
    // Leaves before anything is paid or the ladder moves, so the step remains to be collected.
    if (!item) return Log::Error(Format("The video ladder has no place for step {0}", ladder.currentIndex));
    // Worked out before CollectReward moves the index: with 8 steps, index 7 is the last, as 7 + 1
    // reaches 8.
    const bool last = ladder.currentIndex + 1 >= std::ssize(ladder.GetRewards());
    item->OnCollect({this, [this, last] {
                         if (last) ShowCompleted();
                         PlayBarAnimation();
                     }});
    // Runs in the same frame as the payment in `item->OnCollect`, and before the callback above,
    // which therefore finds the index already moved on.
    ladder.CollectReward();
}

void VideoBonusDialogV2::ShowCompleted() {
    // A collect does not lay the cards out again, so the final box has to be opened here.
    rightItem->OnCollect(true);
    btWatch->SetActive(false);
    tranWait->SetActive(true);
}

void VideoBonusDialogV2::PlayBarAnimation() {
    // This is the step after the one just collected. Going from 2 to 3, the strip slides from 333
    // to 112 and the bar fills from 0.30 to 0.44, both in the same 0.6 seconds.
    const int reached = TableIndex(VideoBonusData::Instance().currentIndex);
    Tween::Kill(tranRewards);
    Sequence(tranRewards)
        .AppendInterval(kStrip.delayAfterCollect)
        .Append(Tween::LocalMoveX(tranRewards, StripX(reached), kStrip.secondsAfterCollect).Ease(QEasingCurve::Linear))
        .Join(
            Tween::Fill(imgFillBar, fillAmountProgress[reached], kStrip.secondsAfterCollect).Ease(QEasingCurve::Linear))
        .AppendCallback([this, reached] {
            // The marker appears once the strip has arrived. After the last of 8 cards `reached`
            // is 8, ItemAt gives null, and no card is marked.
            if (VideoBonusItem* item = ItemAt(reached)) item->OnCurrent(true);
        });
}

VideoBonusItem* VideoBonusDialogV2::ItemAt(int step) const {
    const std::vector<VideoBonusItem*> items = Items();
    return step >= 0 && step < std::ssize(items) ? items[step] : nullptr;
}
