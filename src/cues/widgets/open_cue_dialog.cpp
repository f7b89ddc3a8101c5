/*
 * Runs two dialogs that show a cue on a plate, one to take up a new cue and one to lend a cue for
 * a video. Both read `data` in `OnShow`, so it must be set before, and both close at once when it
 * names no cue. The use button is redrawn from the manager's current cue, and the loan is made
 * only in the callback that follows the video.
 */
#include "cues/widgets/open_cue_dialog.h"

#include "cues/collection/cue_manager.h"
#include "match/rules/pool_rule.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "shell/sound/sound_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/vip/vip_dialogs.h"
#include "table/scene/pool_game.h"

void ShowUseState(const CueData& cue, Button* button, Label* caption, UseWords words) {
    // Compared once, at the call: the button does not follow later changes, so a caller that
    // changes the cue must call this again.
    const bool inUse = cue.id == CueManager::Instance().CurrentCueId();
    button->SetInteractable(!inUse);
    button->SetColorTone(Button::Tone::Blue);
    if (words == UseWords::Terms)
        caption->SetTerm(inUse ? "Commons/TITLE_USING" : "Commons/TITLE_USE");
    else
        caption->SetText(inUse ? "Using" : "Use");
}

void OpenCueDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    if (!data.cue) return OnCloseDialog();
    SoundManager::Instance().Play("purchase_success");
    // A given level wins over the record's: a prize of level 2 shows the bars of 2 though the cue
    // is now at 5. A given 0 counts as well.
    plate->ParseData(*data.cue->config, data.level.value_or(data.cue->level));
    ShowUseState(*data.cue, btnUse, txtUse);
}

void OpenCueDialog::ClickUsing() {
    // The change must come first, as the refresh below compares with the manager's current id.
    CueManager::Instance().ChangeCue(*data.cue);
    ShowUseState(*data.cue, btnUse, txtUse);
}

void OpenCueDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    VIPTierUPDialog::ShowIfDue();
}

void TryCueDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    if (!data.config) return OnCloseDialog();
    plate->ParseData(*data.config, data.level + 1);
    // Without a rule no match is on, and there is nothing to pause.
    if (PoolGame::Rule()) PoolGame::Instance().OnPauseGame();
}

void TryCueDialog::OnHide() {
    BaseDialog::OnHide();
    if (PoolGame::Rule()) PoolGame::Instance().OnResumeGame();
}

void TryCueDialog::ClickTryCue() {
    // The dialog closes whatever becomes of the video; the outcome reaches `OnVideoEnded`.
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::TRY_CUE, {this, &TryCueDialog::OnVideoEnded});
    ClickCloseDialog();
}

void TryCueDialog::OnVideoEnded(bool watched) {
    // The rule is checked again because the match may have ended during the video. A video not
    // watched to its reward changes no cue and reports no mission progress.
    if (!watched || !PoolGame::Rule()) return;
    PoolGame::Rule()->ChangeCue(CueManager::Instance().StatsByCueData(data));
    ReportProgress(MissionID::TRY_CUE);
    MissionDatas::Instance().CheckShowNotify();
}
