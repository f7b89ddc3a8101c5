#include "match/hud/table_dialogs.h"

#include "shell/core/game_manager.h"

void CloseTableDialogs() {
    // LINK(ShopCueDialog): GameManager::Instance().CloseDialog<ShopCueDialog>()
    // LINK(SettingDialog): close it likewise
    // LINK(ChatDialog): close it likewise
    // LINK(UserInfoIngameDialog): close it likewise
}
