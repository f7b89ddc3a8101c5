/*
 * Shows the day's missions as rows, sorted by progress, and carries out what the player taps on
 * them. The rows hold only ids, so each handler looks its record up again in MissionDatas and
 * copes with one that is gone. Unlocking and exchanging wait for a video, and claiming the last
 * mission also pays the day's gift. Rewards are booked first and animated afterwards from copies,
 * because the record may already have moved on.
 */
#include "progression/missions/mission_dialogs.h"

#include "platform/engine/clock.h"
#include "player_data/profile/user_profile.h"
#include "progression/common/feature_text.h"
#include "progression/missions/mission_datas.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"

namespace {

constexpr auto kMissionRow = "GUI/Dialogs/Missions/MissionItem";
// Subtracting the seconds since midnight gives the time left: at 18:00:00 that is 86400 - 64800 =
// 21600, or six hours.
constexpr float DaySec = 86400;

MissionDatas& Today() {
    return MissionDatas::Instance();
}

bool IsClaimed(const MissionData& mission) {
    return mission.status == MissionItem::Status::DONE;
}

// Counts the records at each call, so it follows a claim as soon as RewardMission has run.
int CountClaimed() {
    return int(std::ranges::count_if(Today().missions, [](const auto& mission) { return IsClaimed(*mission); }));
}

// A day with no missions also passes, as 0 >= 0.
bool IsDayFinished() {
    return CountClaimed() >= Today().MAX_MISSION_IN_DAY;
}

// A mission that has reached its target is kept even before it is claimed, so that an exchange
// cannot throw away a waiting reward. The fixed packs are ruled out here by name;
// isAbleToChangeMission itself refuses only the primary one and those without a replacement.
bool IsExchangeable(const MissionData& mission) {
    using enum MissionPackRatio;
    const bool fixed =
        mission.packID == PRIMARY_MISSION || mission.packID == BONUS_MISSION || mission.packID == CORE_MISSION;
    return !fixed && !mission.IsComplete() && !IsClaimed(mission) && Today().isAbleToChangeMission(mission.packID);
}

// The change button depends on the whole day's history, not on the row's record alone, so it is
// set apart from ParseMission.
void FillRow(MissionItem* row, const MissionData& mission) {
    row->ParseMission(mission);
    row->ShowChangePanel(IsExchangeable(mission));
}

/// The nearest to their target first, the claimed ones last.
RecordList<MissionData> SortedMissions() {
    // A copy of the list, so that sorting leaves the saved order alone. The records themselves are
    // shared.
    RecordList<MissionData> missions = Today().GetAllDailyMisson();
    std::ranges::stable_sort(missions, std::greater{}, &MissionData::GetProgressFill);
    // The partition returns the claimed tail, and only that is reversed. With open missions at 0.2
    // and 0.8 and claimed C and D both at 1, the sort gives C, D, 0.8, 0.2, the partition 0.8,
    // 0.2, C, D, and the reversal 0.8, 0.2, D, C.
    std::ranges::reverse(
        std::ranges::stable_partition(missions, [](const auto& mission) { return !IsClaimed(*mission); }));
    return missions;
}

}  // namespace

void MissionDialogs::OnShow(Callback<> callback) {
    // Cleared at each opening, so a video watched last time does not hold back the advert when
    // this one closes.
    isWatchVideo_ = false;
    BaseDialog::OnShow(std::move(callback));
    ParseData();
}

void MissionDialogs::OnCompleteHide() {
    // PlayOpenForever does not end by itself, so the box is stopped when the dialog has gone.
    gift_BoxBooster->SetActive(false);
    Tween::Kill(gift_BoxBooster, true);
    BaseDialog::OnCompleteHide();
    // A player who has watched a video during this opening is spared the interstitial.
    if (!isWatchVideo_) AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::MISSION);
}

void MissionDialogs::Update() {
    // The integer division drops the milliseconds, so the timer steps in whole seconds.
    const float left = DaySec - float(Clock::Now().time().msecsSinceStartOfDay() / 1000);
    timerText->SetText(Format("{0} <color=yellow>{1}</color>", FeatureText("MISSION_DES_TIMER"),
                              GameUtils::ConvertFloatToTime(left, GameUtils::kClock)));
}

void MissionDialogs::ParseData() {
    // Must come first: it draws the day's missions when there are none, and the totals and the
    // gift below are read from that draw.
    const RecordList<MissionData> missions = SortedMissions();
    // The loop runs over the rows, which may be fewer than the missions if one could not be made,
    // so `position` stays within the list.
    for (int position = 0; MissionItem * row : Rows(int(missions.size()))) {
        // A reused row may still be in the middle of a flip whose refill would write the old
        // record over the new one.
        row->StopFlip();
        // Moving each row to the end in turn leaves the children in sorted order.
        row->SetAsLastSibling();
        row->ChangeColorBg(position);
        FillRow(row, *missions[position++]);
    }
    scrollRect->StopMovement();
    scrollRect->SetOffset(0);

    progressPanel->SetAlpha(IsDayFinished() ? 0 : 1);
    congratPanel->SetAlpha(IsDayFinished() ? 1 : 0);
    ShowProgress(0);
    ParseBooster();
}

/// The rows stay from one opening to the next, so that a later opening only fills them again.
std::vector<MissionItem*> MissionDialogs::Rows(int count) {
    std::vector<MissionItem*> rows = panelMission->Children<MissionItem>();
    while (std::ssize(rows) > count) {
        rows.back()->Destroy();
        rows.pop_back();
    }
    while (std::ssize(rows) < count) {
        MissionItem* row = AddRow();
        // A row that cannot be made would fail again, so the loop gives up and shows those it has.
        if (!row) break;
        rows.push_back(row);
    }
    return rows;
}

// The handlers are bound once here and stay with the row when it is filled again.
MissionItem* MissionDialogs::AddRow() {
    auto* row = World::Instantiate<MissionItem>(kMissionRow, panelMission);
    if (!row) return nullptr;
    row->domission = {this, &MissionDialogs::ClickDoMission};
    row->rewardMisison = {this, &MissionDialogs::ClickRewardMission};
    row->watchVideoMission = {this, &MissionDialogs::ClickWatchVideoMission};
    row->changeMission = {this, &MissionDialogs::ClickChangeMission};
    return row;
}

void MissionDialogs::ParseBooster() {
    const BoosterCommodity& dayGift = Today().dayGift;
    const bool isBox = IsBox(dayGift.type);
    // Fills the widget even for a box, whose picture is then hidden in favour of the animated one.
    gift->ParseBooster(dayGift);
    gift->imgBooster->SetActive(!isBox);
    gift_BoxBooster->SetActive(isBox);
    if (!isBox) {
        // Coins and cash mark their thousands here, unlike the rows' rewards.
        gift->ParseBoosterValue(dayGift.value, "x ");
        return;
    }
    gift_BoxBooster->SetDisplay(dayGift.type);
    gift_BoxBooster->PlayOpenForever(0.5f, 0.2f);
}

// Moves the bar over `seconds`, or sets it at once for 0. Three claims of five fill it to 0.6.
void MissionDialogs::ShowProgress(float seconds) {
    const int total = Today().MAX_MISSION_IN_DAY;
    // The floor of 1 keeps an empty day from dividing by zero.
    const float fill = float(CountClaimed()) / float(std::max(total, 1));
    txtProgress->SetText(Format("{2} {0}/{1}", CountClaimed(), total, FeatureText("MISSION_DES_PROGRESS")));
    // An earlier tween would go on writing its own fill over this one.
    Tween::Kill(progressBonus);
    if (seconds > 0)
        Tween::Fill(progressBonus, fill, seconds);
    else
        progressBonus->SetFillAmount(fill);
}

void MissionDialogs::ClickDoMission(MissionItem* item) {
    Today().DoMission(item->MissionId());
    OnCloseDialog();
}

void MissionDialogs::ClickRewardMission(MissionItem* item) {
    const MissionData* mission = Today().GetMission(item->MissionId());
    // Only a waiting reward passes, so a second tap on a mission already claimed pays nothing.
    if (!mission || mission->status != MissionItem::Status::COMPLETE) return;

    // Copied before the claim, because CompleteMission may move the record to its next step and
    // reward. The flight and the row then show what was really paid.
    MissionData claimed = *mission;
    claimed.status = MissionItem::Status::DONE;
    Today().RewardMission(claimed.id);
    // Tested after RewardMission, so this claim is included: with five missions the gift is paid
    // on the fifth. It is added at once and only the celebration waits.
    if (CountClaimed() == Today().MAX_MISSION_IN_DAY) {
        UserProfile::Instance().AddBooster(LogSource::Mission, Today().dayGift);
        StartRoutine(CelebrateDayGift());
    }

    FxHelper::Instance().ShowBoosterEffectV2(claimed.booster, item, kRewardFlightGap);
    // The row turns to its claimed face and drops to the end while edge on. The bar moves only
    // when the flip is over.
    item->FlipAnimation([item, claimed] {
            FillRow(item, claimed);
            item->SetAsLastSibling();
        })
        .AppendCallback([this] { ShowProgress(0.5f); });
}

Routine MissionDialogs::CelebrateDayGift() {
    constexpr float kFade = 0.5f;
    // Lets the claim play out first: a flip of 0.4 seconds and then 0.5 for the bar end after 0.9.
    co_await Seconds(1.65f);
    FxHelper::Instance().ShowBoosterEffectV2(Today().dayGift, gift, kRewardFlightGap);
    Tween::Fade(progressPanel, 0, kFade);
    Tween::Fade(congratPanel, 1, kFade);
}

void MissionDialogs::ClickWatchVideoMission(MissionItem* item) {
    const auto unlock = [this, item] {
        isWatchVideo_ = true;
        // Looked up only when the video has ended, since the record may have gone meanwhile.
        MissionData* mission = Today().GetMission(item->MissionId());
        if (!mission) return;
        // From here on MissionDatas::DoStep counts for this mission. SetStatus also saves.
        mission->SetStatus(MissionItem::Status::DOING);
        FillRow(item, *mission);
    };
    AfterVideo(AdsVideoLocal::MISSION_DO_MISSION, {item, unlock});
}

void MissionDialogs::ClickChangeMission(MissionItem* item) {
    const MissionData* mission = Today().GetMission(item->MissionId());
    // Checked before the question is put, so that nobody watches a video for an exchange that
    // cannot be made.
    if (!mission || !Today().isAbleToChangeMission(mission->packID)) {
        MessageBox::Instance().ShowMessageBox(LanguageManager::GetString("TITLE_SORRY", LanguageCategory::Commons),
                                              FeatureText("MISSION_ERROR_NOTCHANGEMISSION"));
        return;
    }
    // Runs on confirmation; the exchange itself waits for the end of the video.
    const auto watch = [this, item] {
        AfterVideo(AdsVideoLocal::MISSION_CHANGE_MISSION, {item, [this, item] { ChangeMission(item); }});
    };
    MessageBox::Instance()
        .ShowMessageBox(FeatureText("MISSION_TITLE_CHANGEMISSION"), FeatureText("MISSION_DES_CHANGEMISSION"))
        .SetEvent({item, watch}, {});
}

void MissionDialogs::ChangeMission(MissionItem* item) {
    // Set even if no replacement is found, because the video has been watched by now.
    isWatchVideo_ = true;
    // The id is read now, and the flip keeps a copy of the new record. On null the row stays as it
    // was.
    if (const MissionData* replacement = Today().ChangeMission(item->MissionId()))
        item->FlipAnimation([item, mission = *replacement] { FillRow(item, mission); });
}

void IconMission::OnClickIcon() {
    CountingIcon::OnClickIcon();
    GameManager::Instance().OnShowDialog<MissionDialogs>();
}

void IconMission::Init() {
    // AddCallback calls the listener at once, so the badge is right before anything changes.
    Today().AddCallback({this, &IconMission::OnChangeValue});
}

void IconMission::Clear() {
    // Removes by owner, so it undoes Init without keeping the callback.
    Today().RemoveCallback(this);
}
