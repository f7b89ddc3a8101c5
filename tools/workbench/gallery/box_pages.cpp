#include "cues/box_opening/open_box_v2_dialog.h"
#include "cues/collection/cue_manager.h"
#include "cues/widgets/open_cue_dialog.h"
#include "shell/core/game_manager.h"
#include "workbench/lab.h"

namespace {

/// Opens a box and taps through it until `reached` holds.
void OpenBoxUntil(Harness& game, BoosterType type, const std::function<bool(const OpenBoxV2Dialog&)>& reached) {
    game.StartPlayer({.level = 12});
    const OpenBoxV2Dialog* dialog = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(type);
    for (int card = 0; card < 30; ++card) {
        game.Wait(3.5f);
        if (reached(*dialog)) return;
        GameManager::Instance().CloseDialog<OpenCueDialog>();
        game.Tap(game.Find("refuseCard") ? "refuseCard" : "boxStep");
    }
}

}  // namespace

GALLERY(BoxCueCard) {
    OpenBoxUntil(game, BoosterType::BOX_RARE,
                 [](const auto& dialog) { return dialog.statPanel->goGroupCue->IsActive(); });
}
GALLERY(BoxCoins) {
    OpenBoxUntil(game, BoosterType::BOX_NOMAL,
                 [](const auto& dialog) { return dialog.statPanel->goGroupBooster->IsActive(); });
}
GALLERY(BoxResult) {
    OpenBoxUntil(game, BoosterType::BOX_OTHER_3, [](const auto& dialog) { return dialog.goBtnClaim->IsActive(); });
}

GALLERY(BoxNewCue) {
    game.StartPlayer();
    CueManager::Instance().WinCue("dragon_fire");
    GameManager::Instance().OnShowDialog<OpenCueDialog>(CueManager::Instance().GetDataById("dragon_fire"));
}

GALLERY(BoxTryCue) {
    game.StartPlayer();
    GameManager::Instance().OnShowDialog<TryCueDialog>(*CueManager::Instance().GetDataById("tidal_wave"));
}
