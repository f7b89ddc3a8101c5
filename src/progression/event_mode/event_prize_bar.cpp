/*
 * Lays prizes out along the event's bar and moves the fill and its count. ParseData must run
 * first, as it creates the markers that CollectReward finds by row index. PlaceOf turns a count
 * into a position for both the markers and the label.
 */
#include "progression/event_mode/event_prize_bar.h"

#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "progression/common/reward_widgets.h"

namespace {

constexpr float kFullBar = EventModePrizeConfigs::kMaxPoints;
constexpr float kMiddleBall = 8;
/// Canvas units by which the count trails its place, and keeps from the bar's start.
constexpr float kCountLag = 30;
constexpr float kCountInset = 16;
constexpr float kCollectPunch = 0.2f;
constexpr float kCollectTime = 0.2f;
/// Canvas units that the tag keeps beyond the amount's characters.
constexpr float kTagPadding = 2;

}  // namespace

void EventRewardBooster::ParseBooster(const BoosterCommodity& shown) {
    CoinSpriteBooster::ParseBooster(shown);
    // Five characters ask for 2 + 5 * 12 = 62 units, unless the prize itself is narrower.
    rectValue->setWidth(
        std::min(kTagPadding + sizeChar * float(txtValue ? txtValue->Text().size() : 0), float(width())));
    tranTick->SetActive(false);
}

void EventRewardBooster::OnCollectReward() {
    PunchScale(imgBooster, kCollectPunch, kCollectTime, 10);
    parCollect->SetActive(true);
    tranTick->SetActive(true);
}

// Positions are measured from the bar's middle: at a width of 600, ball 8 stands at 0 and ball 15
// at 280.
float EventPrizeBar::PlaceOf(float points) const {
    return (points - kMiddleBall) * Size().x() / kFullBar;
}

void EventPrizeBar::ParseData(const std::vector<RewardEventData>& rows) {
    tranRewards->DestroyChildren();
    // The pointers refer to the children just destroyed, so they go too.
    markers_.clear();
    for (const RewardEventData& row : rows) {
        // A row without rewards still gets a marker, which keeps marker and row indexes equal.
        auto* marker =
            markers_.emplace_back(World::Instantiate<EventRewardBooster>(EventRewardBooster::kPath, tranRewards));
        if (!row.rewards.empty()) marker->ParseBooster(row.rewards.front());
        marker->SetLocalX(PlaceOf(float(row.ballPotted)));
    }
    imgFillBar->SetFillAmount(0);
    txtPoints->SetText({});
}

void EventPrizeBar::ShowPoints(float points) {
    ShowFill(points);
    txtPoints->SetText(QString::number(int(points)));
}

void EventPrizeBar::ShowFill(float points) {
    imgFillBar->SetFillAmount(points / kFullBar);
    // At a width of 600 and 0 points, the lagging place of -350 is held at -284.
    txtPoints->SetLocalX(std::max(PlaceOf(points) - kCountLag, kCountInset - Size().x() / 2));
}

void EventPrizeBar::CollectReward(size_t row) {
    if (row < markers_.size()) markers_[row]->OnCollectReward();
}
