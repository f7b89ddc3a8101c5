/*
 * Asks the GameManager, type by type, to close four dialogs; a further dialog that may stay open
 * during play needs its own line here.
 */
#include "match/hud/table_dialogs.h"

#include "cues/cue_shop/shop_cue_dialog.h"
#include "match/chat/chat_dialog.h"
#include "player_data/cards/user_info_ingame_dialog.h"
#include "shell/core/game_manager.h"
#include "shell/settings/setting_dialog.h"

void CloseTableDialogs() {
    GameManager::Instance().CloseDialog<ShopCueDialog>();
    GameManager::Instance().CloseDialog<SettingDialog>();
    GameManager::Instance().CloseDialog<ChatDialog>();
    GameManager::Instance().CloseDialog<UserInfoIngameDialog>();
}
