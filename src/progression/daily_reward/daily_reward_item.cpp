/*
 * Fills a calendar cell from its day record and today's index, then grows it in when the dialog's
 * intro reaches it.
 */
#include "progression/daily_reward/daily_reward_item.h"

#include "cues/collection/shop_cue_configs.h"
#include "platform/engine/tween.h"

void DailyRewardItem::ParseData(const DailyRewardData& day, int indexOfToday, Callback<int> callbackClick) {
    day_ = day.day;
    callbackClick_ = std::move(callbackClick);
    txtDay->SetText(QString::number(day.day + 1));
    SetToday(day.day == indexOfToday);
    SetClaimed(day.rewarded);
    // With today at 6, an unpaid day 4 is missed, while an unpaid day 6 is still open.
    SetMissed(day.day < indexOfToday && !day.rewarded);
    SetSelected(false);
    ParseBooster(day);
}

void DailyRewardItem::AnimationShow() {
    Tween::Scale(this, 1, 0.12f).From(0);
}

void DailyRewardItem::ParseBooster(const DailyRewardData& day) {
    const bool isCue = day.reward.type == BoosterType::CUE;
    const ShopCueConfig* cue = isCue ? ShopCueConfigs::Instance().GetConfigRisk(day.idCue) : nullptr;
    // A cue day without a config falls back to the plain booster view, because the choice rests on
    // the config found and not on the type.
    imgCue->SetActive(cue);
    booster->imgBooster->SetActive(!cue);
    booster->ParseBooster(cue ? BoosterCommodity{} : day.reward);
    if (!cue) return;
    imgCue->SetSprite(cue->sprCue);
    booster->txtValue->SetText(cue->DisplayName());
}
