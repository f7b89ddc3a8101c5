/*
 * Lists the achievements in a recycled scroll view, claimable ones first, and carries out claims
 * made on a row. OnShow sorts the records into datas_, and the recycler asks for rows by position
 * in that list, so the list and the view must be reordered together. Rows come from
 * AchievementCacher and can pass to another achievement while scrolling, which is why delayed work
 * goes by the achievement's id.
 */
#include "progression/achievements/achievement_dialog.h"

#include "shell/core/game_manager.h"
#include "shell/effects/fx_helper.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"

namespace {

// The enumerators stand in the order of the list, because the sort compares them directly; a new
// one has to go where its group should appear.
enum class Appeal { Claimable, RichPrize, UnderWay, Finished };

Appeal AppealOf(const std::shared_ptr<AchievementData>& achievement) {
    if (achievement->status == MissionItem::Status::COMPLETE) return Appeal::Claimable;
    // Every status besides COMPLETE and DOING ranks last.
    if (achievement->status != MissionItem::Status::DOING) return Appeal::Finished;
    const bool rich = achievement->GetReward().type == BoosterType::CASH || achievement->IsRewardBorder();
    return rich ? Appeal::RichPrize : Appeal::UnderWay;
}

}  // namespace

void AchievementDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    datas_ = AchievementDatas::Instance().GetMissons();
    // The stable sort keeps the order from GetMissons within each group.
    std::ranges::stable_sort(datas_, {}, AppealOf);
    recyclerView->Init({
        .parseItem = [this](Node* row, int index) { ParseItem(static_cast<AchievementItem*>(row), index); },
        .getCount = [this] { return int(datas_.size()); },
        .takeItem = [] { return AchievementCacher::Instance().RequestItem(); },
        .returnItem = [](Node* row) { AchievementCacher::Instance().ReturnItem(row); },
    });
    ShowStarCount();
}

void AchievementDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::ACHIEVEMENT);
}

void AchievementDialog::ParseItem(AchievementItem* row, int index) {
    row->domission = {this, &AchievementDialog::ClickDoMission};
    // The lambda holds the typed row, since the callback itself passes only a MissionItem.
    row->rewardMisison = {this, [this, row](MissionItem*) { ClickRewardMission(row); }};
    row->callbackShowBubble = {this, &AchievementDialog::ShowBubble};
    row->callbackHideBubble = {this, [this](AchievementItem*) { bubble->OnHideBubble(); }};
    row->StopFlip();  // it may have been recycled in mid-flip
    row->ChangeColorBg(index);
    row->ParseData(*datas_[index]);
}

void AchievementDialog::ShowStarCount() {
    txtCounStar->SetText(Format("{0}/{1}", AchievementDatas::Instance().GetCountMissionCompleteds(),
                                AchievementConfigs::Instance().GetCountMissions()));
}

void AchievementDialog::ShowBubble(AchievementItem* item) {
    const AchievementData* achievement = AchievementDatas::Instance().GetMission(item->MissionId());
    if (!achievement) return;
    // Scrolling stops first, so that the bubble, placed once at the row's prize, does not part
    // from it while the list coasts.
    recyclerView->scrollRect->StopMovement();
    bubble->SetWorldPosition(item->tranPrize->WorldPosition());
    bubble->ParseData(*achievement);
    bubble->OnShowBubble();
}

void AchievementDialog::ClickDoMission(MissionItem* item) {
    AchievementDatas::Instance().DoMission(item->MissionId());
    OnCloseDialog();
}

void AchievementDialog::ClickRewardMission(AchievementItem* item) {
    AchievementDatas& achievements = AchievementDatas::Instance();
    const AchievementData* achievement = achievements.GetMission(item->MissionId());
    // The status is read from the record, not the row, so a repeated click pays again only if the
    // next step is already claimable.
    if (!achievement || achievement->status != MissionItem::Status::COMPLETE) return;

    // The effect starts before RewardMission, which can move the record to its next step and so
    // change what GetReward returns. A border step has no such effect.
    if (!achievement->IsRewardBorder())
        FxHelper::Instance().ShowBoosterEffectV2(achievement->GetReward(), item->panelReward, 0.1f);
    const int id = achievement->id;
    const bool hasNextStep = achievements.RewardMission(id) != nullptr;
    // The record has already advanced by now, so the row receives the state that it should turn
    // to.
    item->FlipToNextStep(*achievement);
    // The dialog moves it, not the row, which scrolling may give to another achievement before it turns.
    if (!hasNextStep)
        Sequence(this).AppendInterval(AchievementItem::kEdgeOn).AppendCallback([this, id] { MoveToEnd(id); });
    ShowStarCount();
}

void AchievementDialog::MoveToEnd(int id) {
    // The position is looked up by id after the delay, because another claim may have reordered
    // the list in the meantime.
    const auto moved = std::ranges::find(datas_, id, &AchievementData::id);
    if (moved == datas_.end()) return;
    const int index = int(moved - datas_.begin());
    // Moving B in A B C D gives A C D B: the others keep their order. The view is then told the
    // old position, so that it makes the same move.
    std::rotate(moved, moved + 1, datas_.end());
    recyclerView->MoveToEnd(index);
}

void IconAchievement::OnClickIcon() {
    CountingIcon::OnClickIcon();
    GameManager::Instance().OnShowDialog<AchievementDialog>();
}
