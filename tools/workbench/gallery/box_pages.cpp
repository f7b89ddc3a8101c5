/*
 * Shows boxes being opened, the dialogs for a single cue and the cue shop. OpenBoxUntil steps
 * through a box until a condition on its dialog holds, so a page is found by its content and not
 * by a number of taps. OpenCueShop gives the player a fixed set of cues and cards first and then
 * follows a list of buttons to the wanted tab or help page.
 */
#include "cues/box_opening/open_box_v2_dialog.h"
#include "cues/collection/cue_manager.h"
#include "cues/cue_shop/shop_cue_dialog.h"
#include "cues/widgets/open_cue_dialog.h"
#include "shell/core/game_manager.h"
#include "workbench/lab.h"

namespace {

/// Opens a box and taps through it until `reached` holds.
void OpenBoxUntil(Harness& game, BoosterType type, const std::function<bool(const OpenBoxV2Dialog&)>& reached) {
    game.StartPlayer({.level = 12});
    // The box closes by itself once it has been opened to its end, so it is held as it may go.
    const QPointer<const OpenBoxV2Dialog> dialog = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(type);
    // The bound ends the search if the wanted page never comes.
    for (int card = 0; card < 30; ++card) {
        game.Wait(3.5f);
        // Has to come before the condition, which is handed the dialog by reference.
        if (!dialog) return Log::Error("The box has closed before the page to be shown");
        if (reached(*dialog)) return;
        // A cue's own dialog may have opened over the box, and it would be in the way of the next
        // tap.
        GameManager::Instance().CloseDialog<OpenCueDialog>();
        // A card that can be refused is refused, which moves the box on; otherwise the box is
        // tapped to its next step.
        game.Tap(game.Find("refuseCard") ? "refuseCard" : "boxStep");
    }
}

void OpenCueShop(Harness& game, const QStringList& buttons) {
    game.StartPlayer({.coins = 250'000});
    // Two cues are won, while the kraken below only gets cards, so the shop has both cases to
    // show.
    for (const char* id : {"tidal_wave", "maple_leaf"}) CueManager::Instance().WinCue(id);
    CueManager::Instance().AddCard("tidal_wave", 40);
    CueManager::Instance().AddCard("kraken", 7);
    GameManager::Instance().OnShowDialog<ShopCueDialog>();
    game.TapEach(buttons);
}

}  // namespace

GALLERY(BoxCueCard) {
    // The seed is set before the restart so that the game starts with it and the box draws the
    // same cards on each run.
    game.options.seed = 3;
    game.Restart();
    game.LoadEmptyScene();
    OpenBoxUntil(game, BoosterType::BOX_LEGENDARY,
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
    // This cue has not been won here, yet its data must be found, because the result is
    // dereferenced.
    GameManager::Instance().OnShowDialog<TryCueDialog>(*CueManager::Instance().GetDataById("tidal_wave"));
}

GALLERY(CueShop) {
    OpenCueShop(game, {"cueTab3"});
}
GALLERY(CueShopOwned) {
    OpenCueShop(game, {"cueTab4"});
}
GALLERY(CueShopHelp) {
    OpenCueShop(game, {"cueHelp"});
}

GALLERY(CueShopHelpUnlock) {
    OpenCueShop(game, {"cueHelp", "nextPage"});
    game.Wait(4);
}

GALLERY(CueShopUpgrade) {
    OpenCueShop(game, {"cueTab4", "upgrade"});
    // The page is shown as it stands six seconds after the tap on upgrade, not at the moment of
    // the tap.
    game.Wait(6);
}

GALLERY(CueShopHelpUpgrade) {
    OpenCueShop(game, {"cueHelp", "nextPage", "nextPage"});
    game.Wait(4);
}
