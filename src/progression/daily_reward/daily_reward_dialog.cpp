/*
 * Runs the login calendar's screens. Opening the dialog fills the cells, plays the intro, selects
 * today and shows a notice if one is due. Selecting a day decides which of the OK, claim and video
 * buttons appears; claiming goes through UserDailyRewardData::TakeReward, then the collect panel,
 * then OnCollected, which refreshes the cells and selects the next claimable day. The calendar
 * record is the one source of state: the dialog itself keeps just its cells and the selected day.
 * The icon listens to the calendar's event to switch its dot.
 */
#include "progression/daily_reward/daily_reward_dialog.h"

#include "cues/collection/cue_manager.h"
#include "cues/collection/shop_cue_configs.h"
#include "cues/widgets/open_cue_dialog.h"
#include "progression/common/feature_text.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_behavior.h"
#include "shell/core/game_asset_configs.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/vip/user_vip_data.h"

namespace {

constexpr int kWeeks = UserDailyRewardData::kDays / DailyRewardData::kDaysInWeek;

UserDailyRewardData& Calendar() {
    return UserDailyRewardData::Instance();
}

int GetIndexWeekWithDay(int day) {
    return day / DailyRewardData::kDaysInWeek;
}

// The text depends on the day's distance from today and on whether the cue can be claimed. An
// unclaimable cue gets a text about completing days, because CanRewardIndex demands the days
// before it.
QString ExplainCueDay(const DailyRewardData& day) {
    const ShopCueConfig* cue = ShopCueConfigs::Instance().GetConfigRisk(day.idCue);
    const QString name = cue ? cue->DisplayName() : QString();
    const int fromToday = Calendar().IsToday(day.day);
    const bool claimable = Calendar().CanRewardIndex(day.day);
    if (fromToday > 0) return FeatureText("DAILYREWARD_DES_GETCUEATDAY", day.day + 1, name);
    if (fromToday == 0)
        return FeatureText(claimable ? "DAILYREWARD_DES_GETCUETODAY" : "DAILYREWARD_DES_COMPLETE6DAYS", name);
    return FeatureText(claimable ? "DAILYREWARD_DES_WATCHVIDGETCUE" : "DAILYREWARD_DES_COMPLETE7DAYS", name);
}

QString ExplainDay(const DailyRewardData& day) {
    if (day.rewarded) return FeatureText("DAILYREWARD_RECEIVEREW");
    if (day.reward.type == BoosterType::CUE) return ExplainCueDay(day);

    const BoosterConfig* kind = GameAssetConfigs::Instance().GetBooster(day.reward.type);
    const QString name = kind ? kind->DisplayName() : QString();
    const QString amount = GameUtils::FormatMoneyDot(day.reward.value);
    const int fromToday = Calendar().IsToday(day.day);
    if (fromToday > 0) return FeatureText("DAILYREWARD_DES_GETGIFTATDAY", day.day + 1, amount, name);
    return FeatureText(fromToday == 0 ? "DAILYREWARD_DES_GETGIFTTODAY" : "DAILYREWARD_DES_WATCHVIDGETREW", amount,
                       name);
}

}  // namespace

void DailyRewardCollect::ShowCollect(const BoosterCommodity& baseReward, qint64 finalGift, Callback<> callback) {
    if (baseReward.type == BoosterType::CUE) return callback();
    Open(baseReward, std::move(callback));

    const UserVIPData& vip = UserVIPData::Instance();
    imgCurTier->SetSprite(VIPConfigs::Instance().LoadImageByTier(vip.currentTier));
    // A factor of 1.25 is shown as a bonus of 25%.
    txtPercentPlus->SetText(
        Format("{0}% {1}", qRound((vip.Multiple_DailyReward() - 1) * 100), FeatureText("VIP_DAILY_BONUS")));
    txtVIPValue->ParseData(0);
    StartRoutine(CountUp(baseReward, finalGift));
}

void DailyRewardCollect::Rest() {
    CollectPanel::Rest();
    fxFinaleValue->SetActive(false);
    Tween::Kill(imgCurTier);
    imgCurTier->SetLocalScale(0);
}

// The reward is taken by value because the routine outlives the call that starts it, and
// ClaimDailySelected passes a temporary.
Routine DailyRewardCollect::CountUp(BoosterCommodity baseReward, qint64 finalGift) {
    const float bonusSeconds = baseReward.type == BoosterType::COIN ? 1 : 0.5f;
    Sequence(this).Append(Tween::Scale(imgCurTier, 2, 0.25f).From(0)).Append(Tween::Scale(imgCurTier, 1, 0.125f));
    // The tier picture's pop lasts 0.25 + 0.125 = 0.375 seconds, so this wait leaves half a second
    // before the bonus starts to count.
    co_await Seconds(0.875f);

    SoundManager::Instance().Play("snd_CompleteGift2");
    fxMutiple->SetActive(true);
    // Counts up the bonus part alone: a base of 1000 paid as 1200 runs from 0 to 200 here, and the
    // total then runs from 0 to 1200.
    txtVIPValue->AddValueAnimtion(0, finalGift - baseReward.value, bonusSeconds);
    co_await Seconds(0.5f);

    SoundManager::Instance().Play("sfx_coins");
    fxFinaleValue->SetActive(true);
    txtValue->AddValueAnimtion(0, finalGift, 2 * bonusSeconds);
    co_await Seconds(1);
    OfferCollect();
}

void DailyRewardDialog::Awake() {
    // Positions in this list serve as day indexes throughout the dialog, so the cells must be
    // found in calendar order.
    listItems_ = FindAll<DailyRewardItem>(pageView);
    pageView->Init({this, &DailyRewardDialog::LerpWeek});
}

void DailyRewardDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    collect->SetActive(false);
    // A claim disables this button until its collect panel is done, so a new showing has to enable
    // it again.
    btClose->SetInteractable(true);
    ParseDataFirstShow();
}

void DailyRewardDialog::OnCloseDialog() {
    BaseDialog::OnCloseDialog();
    LogBehavior::LogPop();
}

void DailyRewardDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::DAILY_REWARD);
}

// Keeps the video button in step with the wait that follows a claim: disabled with the remaining
// time as its text, then enabled.
void DailyRewardDialog::Update() {
    if (!IsOpen() || !btWatchToClaim->IsActive()) return;
    const Cooldown wait = Calendar().MissedDayWait();
    btWatchToClaim->SetInteractable(wait.IsOver());
    txtTimeRewardMissing->SetText(
        wait.IsOver() ? LanguageManager::GetString("DES_WATCH", LanguageCategory::Commons)
                      : FeatureText("DAILYREWARD_DES_WAITTOGET",
                                    GameUtils::ConvertFloatToTime(float(wait.Remaining()), GameUtils::kMinuteClock)));
}

// Also runs after a notice is confirmed, since that may have replaced the records. Earlier
// routines are stopped first so that two intros cannot run at once.
void DailyRewardDialog::ParseDataFirstShow() {
    daySelected_ = -1;
    txtInfo->SetText({});
    ShowOffer(Offer::Nothing);
    ParseData();
    StopAllRoutines();
    StartRoutine(PlayIntro());
}

void DailyRewardDialog::ParseData() {
    for (int index = 0; DailyRewardItem * cell : listItems_) {
        if (const DailyRewardData* day = Calendar().GetDailyRewardData(index++))
            cell->ParseData(*day, Calendar().today, {this, &DailyRewardDialog::OnClickDaily});
    }
}

Routine DailyRewardDialog::PlayIntro() {
    for (int weekday = 0; weekday < DailyRewardData::kDaysInWeek; ++weekday) {
        // Pops one weekday of all the weeks together: cells 0, 7, 14 and 21 first, then 1, 8, 15
        // and 22 after 0.05 seconds.
        for (int day = weekday; day < std::ssize(listItems_); day += DailyRewardData::kDaysInWeek)
            listItems_[day]->AnimationShow();
        co_await Seconds(0.05f);
    }
    // The dialog may have been closed during the waits above, and a notice must not open after
    // that.
    if (!IsOpen()) co_return;
    // The calendar opens on today, even once claimed; its OK button then leads on to a day still to claim.
    OnClickDaily(Calendar().today);
    pageView->LerpToPage(GetIndexWeekWithDay(daySelected_), false);
    ShowWeek(pageView->CurrentPage());
    ShowNotices();
}

// Shows at most one notice: a finished calendar comes before missed days, and one missed day is
// treated differently from several. Confirming applies the change, updates the icon's dot and
// restarts the dialog from the changed records.
void DailyRewardDialog::ShowNotices() {
    const auto notify = [this](const QString& title, const char* textKey, void (*change)()) {
        const auto onOk = [this, change] {
            change();
            Calendar().eventCanReward(Calendar().CanRewardAnyDaily());
            ParseDataFirstShow();
        };
        MessageBox::Instance().ShowMessageBox(title, FeatureText(textKey)).SetEvent({this, onOk});
    };
    // A notice that is not due counts as 0 missed days, which skips both branches for missed days.
    const int missed = Calendar().onShowMissing ? Calendar().countDayMissing : 0;
    const QString missedTitle = FeatureText("DAILYREWARD_DES_MISSDAY", missed);

    if (Calendar().OnClaimedAllReward()) {
        notify(FeatureText("DAILYREWARD_CLAIMALLREW"), "DAILYREWARD_DAILYREWRESET",
               [] { Calendar().ResetRewardDatas(false); });
    } else if (missed == 1) {
        notify(missedTitle, "DAILYREWARD_DES_WATCHVIDGETMISS", [] { Calendar().onShowMissing = false; });
    } else if (missed > 1) {
        notify(missedTitle, "DAILYREWARD_WEEKRESET", [] {
            // Cleared before the reset so that the save made inside ResetToFirstDayOfWeek includes
            // it.
            Calendar().onShowMissing = false;
            Calendar().ResetToFirstDayOfWeek();
        });
    }
}

bool DailyRewardDialog::OnShowDailyPrioritize() {
    const int today = Calendar().today;
    // Today wins over missed days. If today 9 is claimed, 8 is claimed and 7 is open, day 7 is
    // selected; a search result of -1 selects today and returns false.
    const int claimable = Calendar().CanRewardIndex(today) ? today : Calendar().GetDayMissNearCanReward();
    OnClickDaily(claimable >= 0 ? claimable : today);
    return claimable >= 0;
}

bool DailyRewardDialog::GlideToClaimableDay() {
    if (!OnShowDailyPrioritize()) return false;
    pageView->LerpToPage(GetIndexWeekWithDay(daySelected_), true);
    return true;
}

void DailyRewardDialog::LerpWeek(int week) {
    if (!IsOpen()) return;
    // A page with nothing to claim offers OK and leaves the selected day as it was.
    if (Calendar().CanRewardDailyInWeek(week))
        OnShowDailyPrioritize();
    else
        ShowOffer(Offer::Ok);
    ShowWeek(week);
}

void DailyRewardDialog::ShowWeek(int week) {
    pageView->prevButton->SetInteractable(week > 0);
    pageView->nextButton->SetInteractable(week < kWeeks - 1);
    txtWeek->SetText(FeatureText("DAILYREWARD_TITLE_WEEK", week + 1));
}

void DailyRewardDialog::OnClickDaily(int day) {
    const DailyRewardData* record = Calendar().GetDailyRewardData(day);
    if (!record) return ShowOffer(Offer::Ok);
    daySelected_ = day;
    for (int index = 0; DailyRewardItem * cell : listItems_) cell->SetSelected(index++ == day);

    txtInfo->SetText(ExplainDay(*record));
    btDouble->SetActive(record->canX2);
    // A day that is claimed, still ahead or a locked cue gets OK. Of the claimable ones, today is
    // claimed directly and an earlier day by video.
    if (!Calendar().CanRewardIndex(day))
        ShowOffer(Offer::Ok);
    else
        ShowOffer(day == Calendar().today ? Offer::Claim : Offer::Video);
}

void DailyRewardDialog::ShowOffer(Offer offer) {
    tranOk->SetActive(offer == Offer::Ok);
    tranClaim->SetActive(offer == Offer::Claim);
    btWatchToClaim->SetActive(offer == Offer::Video);
}

void DailyRewardDialog::OnX2Reward() {
    AfterVideo(AdsVideoLocal::DOUBLE_DAILY_REWARD, {this, [this] { ClaimDailySelected(true); }});
}

// The video does not bypass the wait: TakeReward checks it again before paying a missed day.
void DailyRewardDialog::OnClaimMiss() {
    AfterVideo(AdsVideoLocal::CLAIM_MISS_DAILY_REWARD, {this, &DailyRewardDialog::OnClaim});
}

// Leads to a day still to claim, and closes the dialog when there is none.
void DailyRewardDialog::OnClickOK() {
    if (!GlideToClaimableDay()) ClickCloseDialog();
}

void DailyRewardDialog::ClaimDailySelected(bool x2) {
    // Copied because OnCollected selects another day, while the panel's callback and the effect
    // still need the claimed one.
    const int day = daySelected_;
    if (!Calendar().TakeReward(day, x2)) return;
    ReportProgress(MissionID::CLAIM_DAILY_REWARD);

    const DailyRewardData& record = *Calendar().GetDailyRewardData(day);
    btClose->SetInteractable(false);
    ShowOffer(Offer::Nothing);
    // The base already includes the doubling, so the panel counts just the VIP share as bonus:
    // 1000 doubled is 2000, a factor of 1.2 makes it 2400 before rounding, and 400 is shown as the
    // bonus.
    collect->ShowCollect({record.reward.type, record.reward.value * (x2 ? 2 : 1)}, record.AmountPaid(x2),
                         {this, [this, day] { OnCollected(day); }});
}

void DailyRewardDialog::OnCollected(int day) {
    btClose->SetInteractable(true);
    // Refilling the cells clears their selected mark, so the selection has to come after it.
    ParseData();
    OnShowDailyPrioritize();

    const DailyRewardData& record = *Calendar().GetDailyRewardData(day);
    if (record.reward.type == BoosterType::CUE) {
        // The id is read after the claim because PayCue may have replaced it with another cue.
        GameManager::Instance().OnShowDialog<OpenCueDialog>(CueManager::Instance().GetDataById(record.idCue));
    } else {
        FxHelper::Instance().ShowBoosterEffectV2(record.reward, listItems_[day], kRewardFlightGap,
                                                 {this, &DailyRewardDialog::GlideToClaimableDay});
    }
}

void IconDailyReward::OnClickIcon() {
    NotiIcon::OnClickIcon();
    GameManager::Instance().OnShowDialog<DailyRewardDialog>();
    LogBehavior::LogPush(LogBehavior::LogEvent::DAILYREWARD);
}

void IconDailyReward::Init() {
    Calendar().eventCanReward.Add(this, &IconDailyReward::OnNoti);
    // The event reports later changes, so the dot's starting state is asked for here.
    OnNoti(Calendar().CanRewardAnyDaily());
}

void IconDailyReward::Clear() {
    Calendar().eventCanReward.Remove(this);
}
