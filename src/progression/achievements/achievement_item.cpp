/*
 * Fills an achievement's row and the bubble of its ladder's rewards from the player's record and
 * its config. The record's `index` drives both: steps below it have their stars lit, and the step
 * at it is the one being worked on. After a claim, FlipToNextStep lights the newly paid star and
 * then refills the row through ParseData.
 */
#include "progression/achievements/achievement_item.h"

#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/border_configs.h"

namespace {

/// Shows a step's border in `imgBorder` when it pays one, else leaves the place to `prize`.
void ShowBorderOrPrize(const AchievementConfig& config, int step, Picture* imgBorder, Node* prize) {
    const int border = config.GetBorderWithIndex(step);
    const bool paysBorder = border != AchievementConfig::kNoBorder;
    imgBorder->SetActive(paysBorder);
    prize->SetActive(!paysBorder);
    if (paysBorder) imgBorder->SetSprite(BorderConfigs::Instance().GetBorderSpr(border));
}

}  // namespace

void AchievementRewardBubbleItem::ParseStep(const AchievementConfig& config, int step) {
    SetActive(config.HasStep(step));
    if (!config.HasStep(step)) return;
    ShowBorderOrPrize(config, step, imgBorder, booster);
    booster->ParseBooster(config.GetReward(step));
    booster->txtValue->SetText(GameUtils::FormatMoney(config.GetReward(step).value));
}

void AchievementRewardBubble::ParseData(const AchievementData& achievement) {
    const AchievementConfig* config = achievement.Config();
    if (!config) return;
    // Items take steps in the order they are found, and ParseStep hides those past the ladder's
    // end: with three steps and five items, the last two disappear.
    for (int step = 0; auto* item : FindAll<AchievementRewardBubbleItem>(this)) {
        item->SetCurrent(step == achievement.index);
        item->ParseStep(*config, step++);
    }
}

void AchievementRewardBubble::FadeTo(float alpha) {
    // A press and its release can come within 0.4 seconds, so the earlier fade must stop before it
    // pulls the alpha the other way.
    Tween::Kill(this);
    Tween::Fade(this, alpha, 0.4f);
}

void AchievementItem::ParseData(const AchievementData& achievement) {
    ParseMission(achievement);
    const AchievementConfig* config = achievement.Config();
    // An empty ladder would give the clamp below an upper bound of -1, under its lower bound of 0,
    // which std::clamp does not allow.
    if (!config || config->steps.empty()) return;

    for (int step = 0; Node * frame : tranStars->Children()) {
        frame->SetActive(config->HasStep(step));
        Node* star = LitStar(step);
        Tween::Kill(star, true);  // a recycled row may still be lighting up another achievement's star
        star->SetActive(step < achievement.index);
        ++step;
    }
    // When every step is paid, `index` equals the number of steps, so the clamp keeps the last
    // prize on show: index 3 of three steps gives step 2.
    ShowBorderOrPrize(*config, std::clamp(achievement.index, 0, int(config->steps.size()) - 1), imgBorder,
                      boosterReward);
}

void AchievementItem::FlipToNextStep(const AchievementData& achievement) {
    // The record must already have moved on: after the first claim `index` is 1 and star 0 lights
    // up. An index of 0 gives no star, and the row just turns over.
    if (Node* star = LitStar(achievement.index - 1)) {
        star->SetActive(true);
        Tween::Fade(star, 1, 0.3f).From(0);
        Tween::Scale(star, 1, kLightUp).From(5);
    }
    FlipAnimation([this, achievement] { ParseData(achievement); }, kLightUp);
}

Node* AchievementItem::LitStar(int step) const {
    // Every frame needs its star as first child, since front() of an empty list is undefined.
    const std::vector<Node*> frames = tranStars->Children();
    return step >= 0 && step < std::ssize(frames) ? frames[step]->Children().front() : nullptr;
}
