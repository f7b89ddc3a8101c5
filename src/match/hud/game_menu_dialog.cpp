#include "match/hud/game_menu_dialog.h"

#include "cues/cue_shop/shop_cue_dialog.h"
#include "platform/engine/tween.h"
#include "shell/core/game_manager.h"
#include "shell/settings/setting_dialog.h"
#include "shell/sound/sound_manager.h"
#include "table/scene/pool_game.h"

namespace {

/// Canvas units above its place from which the menu slides in.
constexpr float kMenuTravel = 300;

}  // namespace

void GameMenuDialog::AnimationShow() {
    // The menu only slides: the table goes dark behind it at once.
    SetAlpha(1);
    panelMenu->SetLocalPosition({0, kMenuTravel});
    Tween::LocalMoveY(panelMenu, 0, transitionTime).Id(this).OnComplete(this, &GameMenuDialog::OnCompleteShow);
}

void GameMenuDialog::AnimationHide() {
    Tween::LocalMoveY(panelMenu, kMenuTravel, transitionTime)
        .Id(this)
        .OnComplete(this, &GameMenuDialog::OnCompleteHide);
}

void GameMenuDialog::OnCloseDialog() {
    PoolGame::Instance().OnResumeGame();
    BaseDialog::OnCloseDialog();
}

// Only leaving the table clicks: the menu goes quietly, whichever way it is closed.
void GameMenuDialog::ClickClose() {
    OnCloseDialog();
}

void GameMenuDialog::ClickCue() {
    ShopCueDialog::OpenOwnedCues();
    OnCloseDialog();
}

void GameMenuDialog::ClickOption() {
    GameManager::Instance().OnShowDialog<SettingDialog>();
    OnCloseDialog();
}

void GameMenuDialog::ClickLeave() {
    PoolGame::Instance().LeaveGame();
    SoundManager::Instance().PlayButtonClick();
}
