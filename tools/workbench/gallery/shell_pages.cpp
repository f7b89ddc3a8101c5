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
    MessageBox::Instance()
        .ShowMessageBox("Leave the match?",
                        "You will lose your <color=yellow>500</color> coins if you leave the table now.")
        .SetEvent({}, {});
    TextArea::Instance().ShowMessage("<color=yellow>Mira</color> has ball in hand");
}

GALLERY(PleaseWait) {
    GameManager::Instance().OnShowDialog<PleaseWaitDialog>();
}
