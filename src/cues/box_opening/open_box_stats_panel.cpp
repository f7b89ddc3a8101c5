/*
 * Counts the player's stock up from what it was before a reward to what the reward makes it.
 * ParseGrowStat takes the starting figure and dresses the panel while it is still invisible,
 * StartAnimate fades it in and runs the count, and the end of the count opens the lock or swaps
 * the arrows if the cue has just gained enough cards. ParseGrowStat has to come before the grant,
 * or the reward would be counted twice.
 */
#include "cues/box_opening/open_box_stats_panel.h"

#include "cues/collection/cue_manager.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_asset_configs.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr float kPanelFade = 0.5f;

}  // namespace

void OpenBoxStatsPanel::ParseGrowStat(const GiftItemData& item) {
    Hide();
    const bool isCards = item.booster == BoosterType::CUE_CARD && item.cueData;
    const BoosterConfig* booster = GameAssetConfigs::Instance().GetBooster(item.booster);
    if (isCards) {
        ParseCue(*item.cueData);
    } else if (booster && (item.booster == BoosterType::COIN || IsBox(item.booster))) {
        lower_ = UserDatas::Instance().Balance(item.booster);
        imgBoosterIcon->SetSprite(booster->spr);
        txtBoosterName->SetText(booster->DisplayName());
    } else {
        // The panel stays inactive after Hide, and that is what makes StartAnimate do nothing.
        return;
    }
    endValue_ = lower_ + item.amount;
    SetActive(true);
    goGroupCue->SetActive(isCards);
    goGroupBooster->SetActive(!isCards);
    ShowCount(lower_);
}

void OpenBoxStatsPanel::StartAnimate() {
    if (!IsActive()) return;
    SoundManager::Instance().Play("sfx_ls_other");
    Sequence(this)
        .Append(Tween::Fade(this, 1, kPanelFade))
        .AppendCallback([this] {
            if (goGroupCue->IsActive()) SoundManager::Instance().Play("sfx_ls_other");
        })
        .Append(Tween::Count(this, lower_, endValue_, 1, [this](qint64 count) { ShowCount(count); }))
        .OnComplete(this, &OpenBoxStatsPanel::DoneAnimateGrowStat);
}

void OpenBoxStatsPanel::Hide() {
    Tween::Kill(this);
    SetAlpha(0);
    SetActive(false);
}

void OpenBoxStatsPanel::ParseCue(const CueData& cue) {
    lower_ = cue.cards;
    cap_ = cue.RequirementCard();
    // At the last level cap_ is 0, so this is true: the bar is green and the end of the count
    // celebrates nothing.
    enough_ = lower_ >= cap_;
    imgFill->SetColor(enough_ ? green : blue);
    // OpenLock and SwapArrows leave parts faded and the shackle raised, so alpha and height are
    // reset for the next cue.
    for (Node* part : {imgLockUper, imgLockLower}) {
        part->SetActive(cue.level == 0 && !enough_);
        part->SetAlpha(1);
    }
    imgLockUper->SetLocalY(0);
    imgBlueArrow->SetActive(cue.level > 0 && !enough_);
    imgGreenArrow->SetActive(cue.level > 0 && enough_);
    for (Node* arrow : {imgBlueArrow, imgGreenArrow}) arrow->SetAlpha(1);
    const QString tier = CueManager::TierToString(cue.config->tier);
    txtRarity->SetText(
        tier.isEmpty() ? tier : LanguageManager::GetString("CUE_TAB_" + tier.toUpper(), LanguageCategory::Feature));
    txtCueName->SetText(cue.config->DisplayName());
    txtLevel->SetText(cue.level > 0 && !cue.IsMaxLevel()
                          ? Format(LanguageManager::GetString("CUE_LEVEL", LanguageCategory::Feature), cue.level)
                          : QString());
    cueStats->ParseProgress(cue);
}

void OpenBoxStatsPanel::ShowCount(qint64 count) {
    txtAmount->SetText(GameUtils::FormatMoneyDot(count));
    // With a cap_ of 10, a count of 3 reads "3/10" and fills 0.3 of the bar. A cap_ of 0 gives the
    // plain count and a full bar, which also avoids dividing by zero.
    txtCards->SetText(cap_ ? Format("{0}/{1}", count, cap_) : ToText(count));
    imgFill->SetFillAmount(cap_ ? float(count) / float(cap_) : 1);
}

void OpenBoxStatsPanel::DoneAnimateGrowStat() {
    // Goes on only when this reward crosses the line: 8 cards plus 3 against a cap_ of 10 does, 10
    // plus 3 does not. For a booster, cap_ and enough_ are left over from an earlier cue, hence
    // the check of the group.
    if (!goGroupCue->IsActive() || enough_ || endValue_ < cap_) return;
    enough_ = true;
    Tween::Tint(imgFill, green, kPanelFade).Id(this);
    SoundManager::Instance().Play("find");
    // ParseCue shows the lock only at level 0, so an active lock tells a locked cue from an owned
    // one.
    if (imgLockUper->IsActive())
        OpenLock();
    else
        SwapArrows();
}

void OpenBoxStatsPanel::OpenLock() {
    goFxBangLock->Play();
    Sequence(this)
        .Append(Tween::LocalMoveY(imgLockUper, 30, kPanelFade).Ease(QEasingCurve::OutCubic))
        .Append(Tween::LocalMoveY(imgLockUper, 10, kPanelFade).Ease(QEasingCurve::InCubic))
        .Join(Tween::Fade(imgLockUper, 0, kPanelFade))
        .Join(Tween::Fade(imgLockLower, 0, kPanelFade));
}

void OpenBoxStatsPanel::SwapArrows() {
    Tween::Fade(imgBlueArrow, 0, kPanelFade).Id(this);
    imgGreenArrow->SetActive(true);
    Tween::Fade(imgGreenArrow, 1, kPanelFade).From(0).Id(this);
}
