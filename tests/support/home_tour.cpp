#include "support/home_tour.h"

#include "shell/core/game_manager.h"
#include "support/stand_in_play.h"

const std::vector<HomeTab> kHomeDialogs{
    {"roomsTab",
     {"profile", "settings", "missions", "achievements", "challenge", "shop", "cues", "daily", "ranks", "boxShop",
      "vip", "cardShop", "videoBonus", "deals", "news", "piggyBank", "offers"}},
    {"specialTab", {"champion"}},
    {"miniGamesTab", {"wheel", "slot"}},
    {"moreGamesTab", {"moreGamesNews"}},
    {"tournamentsTab", {"tournament0"}},
};

QStringList OpenAndCloseEveryHomeDialog(Harness& game) {
    constexpr float kOpeningSeconds = 1;
    QStringList openedNothing;
    for (const auto& [tab, buttons] : kHomeDialogs) {
        game.Tap(tab);
        game.Wait(kOpeningSeconds);
        for (const QString& button : buttons) {
            game.Tap(button);
            game.Wait(kOpeningSeconds);
            if (GameManager::Instance().OpenDialogs().isEmpty()) openedNothing << button;
            game.PressKey(Qt::Key_Escape);
            GameManager::Instance().CloseAllDialog();
            game.Wait(kOpeningSeconds);
            if (game.Find("closeAd")) CloseAd(game);
        }
    }
    game.Tap(kHomeDialogs.front().tab);
    game.Wait(kOpeningSeconds);
    return openedNothing;
}
