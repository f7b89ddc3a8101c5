/*
 * Plays the celebration for a cue that has already been upgraded, so the old state is rebuilt from
 * the level below. OnShow prepares the bars at that level, and OnCompleteShow grows them to the
 * current one after the dialog has finished appearing. `data` must be set before the dialog is
 * shown.
 */
#include "cues/cue_shop/upgrade_cue_dialog.h"

#include <cmath>

#include "cues/collection/cue_manager.h"
#include "cues/widgets/open_cue_dialog.h"
#include "shell/sound/sound_manager.h"

namespace {

UpgradeShow::Cells CellsAt(const CueData& cue, int level) {
    UpgradeShow::Cells cells{};
    // Halves round to the even neighbour in the default rounding mode: 6.5 gives 6 cells and 7.5
    // gives 8. The array must have room for as many values as StatValues yields.
    std::ranges::transform(StatValues(cue.config->GetLevelStats(level)), cells.begin(),
                           [](float stat) { return int(std::nearbyint(stat)); });
    return cells;
}

/// The dialog has a card for each tier that the shop sells; a cue of any other shows on a standard one.
Sprite CardOf(CueTier tier) {
    const bool sold = tier == CueTier::Country || tier == CueTier::Rare || tier == CueTier::Legendary;
    return UICardCue::CardOf(sold ? tier : CueTier::Standard);
}

}  // namespace

void UpgradeCueDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    if (!data) return OnCloseDialog();
    show->cardCue->ShowCue(*data->config);
    show->cardCue->SetBackground(CardOf(data->config->tier));
    // For a cue now at level 3, the show starts with the text and bars of level 2.
    show->Prepare(data->level - 1, CellsAt(*data, data->level - 1));
    txtName->SetText(data->config->DisplayName());
    ShowUseState(*data, btnUse, txtUse);
}

void UpgradeCueDialog::OnClickUse() {
    CueManager::Instance().ChangeCue(*data);
    ShowUseState(*data, btnUse, txtUse);
}

void UpgradeCueDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    SoundManager::Instance().Play(data->config->tier == CueTier::Legendary ? "snd_BoxFlash3"
                                                                           : "sfx_victoryBoxes_upgradeCue");
    show->Play(data->level, CellsAt(*data, data->level));
    btnClose->SetInteractable(false);
    // Drops a timer left from an earlier showing, which could otherwise enable the button too
    // early.
    Tween::Kill(btnClose);
    Sequence(btnClose).AppendInterval(UpgradeShow::kLength).AppendCallback([this] { btnClose->SetInteractable(true); });
}

void UpgradeCueDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Jumps whatever is still running to its end, so that the hidden dialog holds no half-finished
    // show.
    show->Settle();
}
