/*
 * Runs the opening of a box as a loop of steps: the box jumps, a card flies out and lands, a tap
 * sends it away, and its leaving starts the next jump until index_ reaches the end of the pack and
 * the result grid appears. The contents are generated elsewhere while the dialog fades in, and a
 * routine polls for them. phase_ decides what a tap means and which late callbacks are ignored. A
 * last card that needs a video replaces the tap with two buttons. Clear returns the dialog to its
 * idle state both before showing and after hiding.
 */
#include "cues/box_opening/open_box_v2_dialog.h"

#include "cues/boxes/gift_content_manager.h"
#include "platform/engine/clock.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_settings.h"
#include "player_data/statistics/user_statistics.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/home/service_dialogs.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"

namespace {

/// Seconds.
constexpr float kFade = 0.5f;
constexpr float kBoxJump = 0.2f;
constexpr float kLongestGeneration = 5;
constexpr float kGridStagger = 0.1f;
constexpr float kRejectDelay = 2;

constexpr float RATE_SHOW_RATING_NORMAL = 0.05f;
constexpr float RATE_SHOW_RATING_RARE = 0.3f;
constexpr float RATE_SHOW_RATING_LEGENDARY = 0.8f;

constexpr int kCardsInOneRow = 6;

}  // namespace

OpenBoxV2Dialog* OpenBoxV2Dialog::SpendAndOpen(BoosterType type) {
    GameManager& shell = GameManager::Instance();
    // The open dialog is checked first, so that no box is spent while another is being opened.
    if (shell.IsDialog<OpenBoxV2Dialog>() || !UserProfile::Instance().UserBooster(LogSink::OpenBox, type, 1))
        return nullptr;
    OpenBoxV2Dialog* dialog = shell.OnShowDialog<OpenBoxV2Dialog>(type);
    // Set after the dialog is shown, because OnShow runs Clear, which resets the flag.
    if (dialog) dialog->boxWasSpent_ = true;
    return dialog;
}

void OpenBoxV2Dialog::OnShow(Callback<> callback) {
    Clear();
    // A box type turns on goGroupAnimation, and the later steps read that to tell an opening from
    // a bare result. A pack leaves it off. With neither, pack_ stays empty and ShowResult gives
    // up.
    if (const auto* type = std::get_if<BoosterType>(&data)) {
        boxType_ = *type;
        goGroupAnimation->SetActive(true);
        box->SetDisplay(boxType_);
        GiftContentManager::Instance().PrepareGift(boxType_);
    } else if (const auto* pack = std::get_if<Pack>(&data)) {
        pack_ = *pack;
    }
    BaseDialog::OnShow(std::move(callback));
}

void OpenBoxV2Dialog::OnClickStep() {
    switch (phase_) {
        case BoxOpeningPhase::BoxStartedJump: return FastForwardOpenBox();
        // FinishAnimate drops the flight's callback, so the completion has to be called by hand;
        // otherwise the phase and index_ would not move on.
        case BoxOpeningPhase::CardStartedFly: itemCurrent_->FinishAnimate(); return OnShowCardCompleted();
        default:
            if (itemCurrent_) itemCurrent_->Hide();
    }
}

void OpenBoxV2Dialog::OnClickWatchVideo() {
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::BOX_TAKE_ITEM, {this, &OpenBoxV2Dialog::OnVideoRewardClosed});
}

void OpenBoxV2Dialog::OnClickRejectVideo() {
    CloseVideoButtons(false);
}

void OpenBoxV2Dialog::OnClickClaim() {
    // Grants nothing: the cards granted their items as they landed.
    OnCloseDialog();
    GiftManager::CommitGiftMissionAchievement();
    SoundManager::Instance().Play("snd_PanelIn");
}

void OpenBoxV2Dialog::OnClickCoinX2() {
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::BOX_DOUBLE_COIN,
                                           {this, &OpenBoxV2Dialog::OnVideoCoinX2Closed});
}

void OpenBoxV2Dialog::AnimationShow() {
    Tween::Fade(this, 1, kFade).From(0).Id(panel).OnComplete(this, &OpenBoxV2Dialog::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
    if (goGroupAnimation->IsActive())
        box->PlayFallDown(kFade);
    else
        ShowResult();
}

void OpenBoxV2Dialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    if (goGroupAnimation->IsActive()) StartRoutine(WaitingProcessBox());
}

void OpenBoxV2Dialog::AnimationHide() {
    Tween::Fade(this, 0, kFade).Id(panel).OnComplete(this, &OpenBoxV2Dialog::OnCompleteHide);
}

void OpenBoxV2Dialog::OnCompleteHide() {
    // Both answers are taken before Clear, which wipes isWatchedVideo_, boxType_ and pack_. A
    // player who watched the video for the last card gets neither the rating request nor the
    // interstitial, and the rating request takes the place of the interstitial.
    const bool sawVideo = isWatchedVideo_;
    const bool wantsRating = !sawVideo && WantsRating();
    Clear();
    BaseDialog::OnCompleteHide();
    if (wantsRating)
        GameManager::Instance().OnShowDialog<RateDialog>();
    else if (!sawVideo && UserStatistics::Instance().TotalGamePlayed() > 2)
        AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::OPEN_BOX);
}

void OpenBoxV2Dialog::Clear() {
    Tween::Kill(this);
    // Stops a WaitingProcessBox left from an earlier showing, which would otherwise go on to open
    // a box here.
    StopAllRoutines();
    phase_ = BoxOpeningPhase::None;
    boxType_ = BoosterType::NONE;
    pack_.reset();
    index_ = 0;
    itemCurrent_ = nullptr;
    itemsCoin_.clear();
    isWatchedVideo_ = boxWasSpent_ = false;
    for (Node* part : {goGroupAnimation, goGroupResult, goBtnsVideo, goBtnClaim, goBtnCoinX2}) part->SetActive(false);
    // The cards stay in items_ for MakeAnItem to use again.
    for (GiftItemV2* card : items_) card->PutAway();
    txtTapContinue->SetAlpha(0);
    statPanel->Hide();
}

Routine OpenBoxV2Dialog::WaitingProcessBox() {
    GiftContentManager& contents = GiftContentManager::Instance();
    // Polls before the first wait, so contents that are ready already open without losing a frame.
    // Past kLongestGeneration seconds the box is given up and refunded.
    for (float waited = 0; !(pack_ = contents.GetCachedBoxContent(boxType_)); waited += Clock::DeltaTime()) {
        if (waited > kLongestGeneration) {
            GiveUp("Process Timeout!",
                   "Something went wrong. Please contact the game developer\nLog: " + contents.FailureLog());
            co_return;
        }
        co_await EndOfFrame();
    }
    // Dropped from the cache so that the next box of this type does not get the same contents.
    contents.ClearCachedBoxContent(boxType_);
    // IsGated looks for the video card at the last index, so a pack with a video keeps its last
    // item in place.
    if (pack_->isWatchVideo)
        GameUtils::ShuffleExeptEnd(pack_->datas);
    else
        GameUtils::Shuffle(pack_->datas);
    OpenBox();
}

void OpenBoxV2Dialog::GiveUp(const QString& title, const QString& text) {
    // The exchange makes the refund happen once at most, and a dialog that spent no box refunds
    // nothing.
    if (std::exchange(boxWasSpent_, false)) UserProfile::Instance().AddBooster(LogSink::OpenBox, {boxType_, 1});
    MessageBox::Instance().ShowMessageBox(title, text);
    ClickCloseDialog();
}

/// Opens the box for the next card, or shows the result when there is none.
void OpenBoxV2Dialog::OpenBox() {
    if (index_ == pack_->datas.size()) return ShowResult();
    phase_ = BoxOpeningPhase::BoxStartedJump;
    box->PlayOpen(kBoxJump, {this, &OpenBoxV2Dialog::OnShowACard});
}

void OpenBoxV2Dialog::OnShowACard() {
    // After a fast-forward the phase is already CardFlyCompleted when the box calls back, and
    // without this check a second card would be prepared.
    if (phase_ != BoxOpeningPhase::BoxStartedJump) return;
    phase_ = BoxOpeningPhase::CardStartedFly;
    PrepareCard()->Animate(box->WorldPositionMiddle(), LandingOf(index_),
                           {this, &OpenBoxV2Dialog::OnShowCardCompleted});
    SoundManager::Instance().Play("sfx_pellet_start");
}

/// The card lands at once, quietly; the box goes on jumping, and its key time then finds the card already out.
void OpenBoxV2Dialog::FastForwardOpenBox() {
    PrepareCard()->AnimateInstantly(LandingOf(index_));
    OnShowCardCompleted();
}

GiftItemV2* OpenBoxV2Dialog::PrepareCard() {
    const GiftItemData& item = pack_->datas[index_];
    // Read before the card can land, since landing grants the item and changes the stock.
    statPanel->ParseGrowStat(item);
    itemCurrent_ = MakeAnItem(transLand);
    itemCurrent_->ParseData(item, {this, &OpenBoxV2Dialog::OnCurrentItemHiding},
                            IsGated(index_) ? Callback<>(this, &OpenBoxV2Dialog::RequestVideoButton) : Callback<>());
    return itemCurrent_;
}

/// The card that waits for a video lands in the middle of the screen, above the box.
QVector2D OpenBoxV2Dialog::LandingOf(size_t index) const {
    return IsGated(index) ? QVector2D() : transLand->WorldPosition();
}

void OpenBoxV2Dialog::OnShowCardCompleted() {
    phase_ = BoxOpeningPhase::CardFlyCompleted;
    // IsGated sees the index of the card that has landed, while index_ moves on to the next. In a
    // video pack of 4, index 3 is gated: no tap is invited, and index_ becomes 4, which sends the
    // next OpenBox to the result.
    if (!IsGated(index_++)) InviteTap();
}

void OpenBoxV2Dialog::OnCurrentItemHiding() {
    // Cleared first, so that a further tap finds no card to hide.
    itemCurrent_ = nullptr;
    Tween::Kill(txtTapContinue);
    Tween::Fade(txtTapContinue, 0, kFade);
    statPanel->Hide();
    OpenBox();
}

void OpenBoxV2Dialog::InviteTap() {
    Tween::Kill(txtTapContinue);
    Tween::Fade(txtTapContinue, 0.6f, kFade);
    statPanel->StartAnimate();
}

void OpenBoxV2Dialog::RequestVideoButton() {
    goBtnsVideo->SetActive(true);
    Tween::Fade(btnReject, 1, 1).From(0).Delay(kRejectDelay).Id(this);
}

void OpenBoxV2Dialog::OnVideoRewardClosed(bool success) {
    // A video may end after its buttons have gone, for instance once the dialog was cleared; its
    // outcome is then ignored.
    if (!CloseVideoButtons(success)) return;
    if (!success) return SoundManager::Instance().Play("snd_PanelIn");
    SoundManager::Instance().Play("sfx_pellet_start");
    // The card is on its way back; the hint and the stock wait until it is nearly home.
    Tween::Kill(txtTapContinue);
    Tween::Fade(txtTapContinue, 0.6f, kFade).Delay(kFade).OnComplete(this, [this] { statPanel->StartAnimate(); });
}

bool OpenBoxV2Dialog::CloseVideoButtons(bool watched) {
    if (!goBtnsVideo->IsActive() || !itemCurrent_) return false;
    // Set before the card reacts, because the card's leaving leads through OpenBox to ShowResult,
    // which reads it.
    isWatchedVideo_ = watched;
    goBtnsVideo->SetActive(false);
    itemCurrent_->WatchedVideo(watched);
    return true;
}

void OpenBoxV2Dialog::ShowResult() {
    if (!pack_) {
        Log::Error("OpenBoxV2 Dialog ShowResult pack NULL!");
        return GiveUp("ERROR", "Sorry! Something went wrong!");
    }
    goGroupResult->SetActive(true);
    if (goGroupAnimation->IsActive()) box->PlayFadeUp(kFade);

    // A video item that was not earned is left out. It is the last one, so a shorter count is
    // enough: 4 items become 3.
    const int count = std::max(0, int(pack_->datas.size()) - (pack_->isWatchVideo && !isWatchedVideo_));
    // Up to 6 cards stand in one row; more are split over two, the upper taking the odd one, so 7
    // cards give 4 columns.
    transContainer->SetColumns(count <= kCardsInOneRow ? count : (count + 1) / 2);
    for (int index = 0; index < count; ++index) {
        GiftItemV2* card = MakeAnItem(transContainer);
        card->ParseDataSmall(pack_->datas[index], float(index + 1) * kGridStagger);
        if (card->Data().booster == BoosterType::COIN) itemsCoin_.push_back(card);
    }
    // The last card's delay is also count times kGridStagger, so the buttons come no earlier than
    // it does: 0.4 seconds for 4 cards.
    Sequence(this).AppendInterval(float(count) * kGridStagger).AppendCallback([this] {
        goBtnClaim->SetActive(true);
        goBtnCoinX2->SetActive(!itemsCoin_.empty());
        for (Node* button : {goBtnClaim, goBtnCoinX2}) Tween::Fade(button, 1, kFade).From(0).Id(this);
    });
}

void OpenBoxV2Dialog::OnVideoCoinX2Closed(bool success) {
    if (!success) return;
    goBtnCoinX2->SetActive(false);
    // Emptying the list as it is read keeps a second callback from doubling the same coins again.
    for (GiftItemV2* card : std::exchange(itemsCoin_, {})) card->DoublePrize();
}

// Reuses an inactive card under the same parent, as landing cards and grid cards live under
// different ones. A card has to be active before the next call, or it would be handed out twice.
GiftItemV2* OpenBoxV2Dialog::MakeAnItem(Node* parent) {
    const auto idle = std::ranges::find_if(
        items_, [parent](const GiftItemV2* card) { return card->parentItem() == parent && !card->IsActiveSelf(); });
    return idle != items_.end()
               ? *idle
               : items_.emplace_back(World::Instantiate<GiftItemV2>("GUI/Dialogs/OpenBoxV2/GiftCard", parent));
}

bool OpenBoxV2Dialog::WantsRating() const {
    // A dialog opened on a ready pack has no box type and so never asks.
    if (boxType_ == BoosterType::NONE || !pack_ || pack_->isWatchVideo || UserSettingData::Instance().isRate)
        return false;
    const float chance = boxType_ == BoosterType::BOX_LEGENDARY ? RATE_SHOW_RATING_LEGENDARY
                         : boxType_ == BoosterType::BOX_RARE    ? RATE_SHOW_RATING_RARE
                                                                : RATE_SHOW_RATING_NORMAL;
    return Random::Main().Value() < chance;
}
