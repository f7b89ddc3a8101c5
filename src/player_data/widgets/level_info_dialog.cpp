/*
 * Opens and closes a bubble by scaling it, and fills it with the player's progress and next gifts
 * at each opening. isShowing_ covers the opening tween and isShow_ the time from its end until the
 * closing tween ends; OnShow and OnHide test them so that the two tweens do not overlap.
 */
#include "player_data/widgets/level_info_dialog.h"

#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "player_data/level/user_level_data.h"

namespace {

constexpr float kBubbleSeconds = 0.2f;

}  // namespace

void LevelInfoDialog::OnShow() {
    if (isShow_ || isShowing_) return;
    isShowing_ = true;
    SetActive(true);
    ParseData();
    Tween::Scale(this, 1, kBubbleSeconds).From(0).OnComplete(this, [this] {
        isShow_ = true;
        isShowing_ = false;
    });
}

void LevelInfoDialog::OnHide() {
    if (!isShow_ || Tween::IsTweening(this)) return;
    Tween::Scale(this, 0, kBubbleSeconds).OnComplete(this, [this] {
        isShow_ = false;
        SetActive(false);
    });
}

void LevelInfoDialog::ParseData() {
    const UserLevelData& level = UserLevelData::Instance();
    const QString progress = LanguageManager::GetString("LEVELINFO_PROG", LanguageCategory::Feature);
    // The cast cuts the fraction instead of rounding it: 0.459 is shown as 45 %.
    txtTitle->SetText(Format("{0} {1} %", progress, int(level.CurrentPercent() * 100)));

    const std::vector<BoosterCommodity> gifts = level.NxtLevelConfig().listGift;
    for (qsizetype i = 0; i < nxtLevelGifts.size(); ++i) {
        // With four slots and two gifts, slots 0 and 1 are filled and the others hidden; gifts
        // beyond the last slot are not shown.
        const bool hasGift = i < std::ssize(gifts);
        nxtLevelGifts[i]->SetActive(hasGift);
        if (hasGift) nxtLevelGifts[i]->ParseBooster(gifts[i]);
    }
}
