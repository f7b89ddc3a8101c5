#include "match/hud/table_dialogs.h"

#include "cues/cue_shop/shop_cue_dialog.h"
#include "shell/core/game_manager.h"
#include "shell/settings/setting_dialog.h"

void CloseTableDialogs() {
    GameManager::Instance().CloseDialog<ShopCueDialog>();
    GameManager::Instance().CloseDialog<SettingDialog>();
    // LINK(ChatDialog): close it likewise
    // LINK(UserInfoIngameDialog): close it likewise
}
