/*
 * Each show stops any earlier run of the example, rebuilds the bar from the scaled prizes, then
 * fills it to the first row's count while that number types itself out, and finally collects row
 * 0; without rows the bar stays empty.
 */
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
    const int points = rows.front().ballPotted;
    Sequence(bar)
        .Append(Tween::Value(bar, 0, float(points), kExampleTime, [this](float shown) { bar->ShowFill(shown); }))
        .Join(Tween::Type(bar->txtPoints, QString::number(points), kExampleTime))
        .AppendCallback([this] { bar->CollectReward(0); });
}
