/*
 * Shows the parts that belong to no single mode: the widget samples, the loading screen, a message
 * box with a toast, and the waiting dialog. No page here starts a player, so they stand on a bare
 * scene.
 */
#include "player_data/language/language_manager.h"
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/please_wait_dialog.h"
#include "shell/dialogs/text_area.h"
#include "workbench/lab.h"

GALLERY(Kit) {
    World::Instantiate("UI/Common/KitSample", World::Current().Scene());
}

GALLERY(Loading) {
    World::Current().LoadScene(SceneName::SCENE_LOADING);
    LoadingManager::Instance().ShowLoading(true);
}

GALLERY(MessageBoxAndToast) {
    const auto text = [](const char* key, LanguageCategory category) {
        return LanguageManager::GetString(key, category);
    };
    // The box gets empty handlers, as it is only looked at and its buttons need do nothing.
    MessageBox::Instance()
        .ShowMessageBox(text("TITLE_LEAVE", LanguageCategory::Commons),
                        text("DES_LEAVELOSING", LanguageCategory::Commons))
        .SetEvent({}, {});
    TextArea::Instance().ShowMessage("<color=yellow>Mira</color> " + text("RULE_POTCUEBALL", LanguageCategory::Games));
}

GALLERY(PleaseWait) {
    GameManager::Instance().OnShowDialog<PleaseWaitDialog>();
}
