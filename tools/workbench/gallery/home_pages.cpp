/*
 * Shows the home screen, its tabs and the dialogs reached from it. OpenHomeAndTap starts one fixed
 * player, so these pages share the same coins, cash and level, and then taps its way to the page.
 * Some dialogs are opened directly through the GameManager instead, without going home first.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include "player_data/level/level_up_dialog.h"
#include "player_data/level/user_level_data.h"
#include "progression/missions/mission_datas.h"
#include "shell/core/game_manager.h"
#include "shell/home/service_dialogs.h"
#include "shell/notices/notify_popup_manager.h"
#include "shell/settings/setting_dialog.h"
#include "workbench/lab.h"

namespace {

// The player is started before home is entered, so home opens with these figures. An empty list of
// buttons leaves the home screen itself.
void OpenHomeAndTap(Harness& game, const QStringList& buttons) {
    game.StartPlayer({.coins = 48'250, .cash = 36, .level = 8, .exp = 120});
    game.GoHome();
    game.TapEach(buttons);
}

}  // namespace

GALLERY(Home) {
    OpenHomeAndTap(game, {});
}
GALLERY(HomeTournaments) {
    OpenHomeAndTap(game, {"tournamentsTab"});
}
GALLERY(HomeSpecial) {
    OpenHomeAndTap(game, {"specialTab"});
}
GALLERY(HomeMiniGames) {
    OpenHomeAndTap(game, {"miniGamesTab"});
}
GALLERY(HomeSettings) {
    // With every address set, so that the drawer shows all of its buttons.
    const QJsonObject addresses{{"privacyPolicy", "https://example.org/policy"},
                                {"fanPage", "https://example.org/hall"},
                                {"storePage", "https://example.org/store"}};
    // The settings are replaced before the restart, so that the game starts with these addresses.
    game.options.settings = QJsonDocument(addresses).toJson();
    game.Restart();
    OpenHomeAndTap(game, {"settings"});
}
GALLERY(HomeLanguages) {
    OpenHomeAndTap(game, {"settings", "language"});
}
GALLERY(HomeAccount) {
    OpenHomeAndTap(game, {"settings", "account"});
}
GALLERY(HomeAccountCopied) {
    OpenHomeAndTap(game, {"settings", "account"});
    game.Tap("copy");
}
GALLERY(HomeLite) {
    World::Current().LoadScene("LiteHomeScene");
}
GALLERY(HomeRate) {
    GameManager::Instance().OnShowDialog<RateDialog>();
}
GALLERY(HomeNews) {
    GameManager::Instance().OnShowDialog<NewsDialogs>();
}
GALLERY(HomeTerms) {
    GameManager::Instance().OnShowDialog<TermServiceDialog>();
}

GALLERY(HomeLevelUp) {
    OpenHomeAndTap(game, {});
    // The experience is added before the dialog opens, so that there is a gain in level for it to
    // show.
    UserLevelData::Instance().AddExp(5000);
    GameManager::Instance().OnShowDialog<LevelUpDialog>();
    game.Wait(1.5f);
}

/// A mission's progress, slid in at the top.
GALLERY(HomeMissionNotice) {
    OpenHomeAndTap(game, {});
    // The missions are renewed for a new day first, as the notice takes the first one and the list
    // must not be empty.
    MissionDatas::Instance().ClearNewDay();
    NotifyPopupManager::Instance().Show(NotifyPopupManager::NotifyType::MISSION,
                                        *MissionDatas::Instance().missions.front());
    // Gives the notice a second to slide in.
    game.Wait(1);
}
