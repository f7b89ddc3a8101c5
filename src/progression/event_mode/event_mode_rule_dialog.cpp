#include "progression/event_mode/event_mode_rule_dialog.h"

#include "platform/engine/tween.h"

namespace {

constexpr float kExampleTime = 0.75f;

}  // namespace

void EventModeRuleDialog::OnShow(Callback<> callback) {
    Tween::Kill(bar);
    BaseDialog::OnShow(std::move(callback));
    const std::vector<RewardEventData> rows = EventModePrizeConfigs::Instance().GetFinalEventModeRewardData();
    bar->ParseData(rows);
    if (rows.empty()) return;
    Tween::Value(bar, 0, float(rows.front().ballPotted), kExampleTime, [this](float points) {
        bar->ShowPoints(points);
    }).OnComplete(this, [this] { bar->CollectReward(0); });
}
