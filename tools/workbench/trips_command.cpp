#include <QFile>

#include "platform/engine/text.h"
#include "shell/core/game_manager.h"
#include "support/match_driver.h"
#include "support/stand_in_play.h"
#include "workbench/lab.h"

namespace {

/// The first trips warm the caches of dialogs, pictures and shaders; growth is measured after them.
constexpr int kWarmUpTrips = 10;
/// What the resident memory may still grow by over the measured trips, in megabytes.
constexpr double kMemorySlack = 16;

double ResidentMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

/// Closes the dialogs and ads that greet the player at home, as they would; closing one may bring the next.
void CloseGreetings(Harness& game) {
    game.Wait(2);
    for (int round = 0; round < 8; ++round) {
        if (game.Find("closeAd"))
            CloseAd(game);
        else if (!GameManager::Instance().OpenDialogs().isEmpty())
            game.PressKey(Qt::Key_Escape);
        else
            return;
        game.Wait(1);
    }
}

/// Goes from home to a room match by pointer, breaks, and leaves through the menu, confirming, back home.
bool Trip(Harness& game) {
    MatchDriver match(game);
    game.TapEach({"room0"});
    if (!match.WaitForMatch()) return false;
    match.Strike({0, 0}, 1);
    game.Wait(3);
    game.TapEach({"menu", "leave", "messageNo"});
    if (!game.WaitUntil([] { return World::Current().SceneName() == SceneName::SCENE_HOME; }, 20)) return false;
    CloseGreetings(game);
    return true;
}

}  // namespace

LAB_COMMAND(trips, "[--trips N]  goes from home to a match and back, and checks that nothing accumulates") {
    const int trips = int(std::max<qint64>(lab.Number("trips", 100), kWarmUpTrips + 1));
    Harness game;
    game.StartPlayer({.coins = 50'000'000, .level = 20});
    game.GoHome();

    int nodesAfterWarmUp = 0;
    double memoryAfterWarmUp = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        if (!Trip(game)) return lab.Fail(Format("trip {0} does not come home", trip));
        if (trip == kWarmUpTrips) {
            nodesAfterWarmUp = game.CountNodes();
            memoryAfterWarmUp = ResidentMegabytes();
        }
    }
    const int nodeGrowth = game.CountNodes() - nodesAfterWarmUp;
    const double memoryGrowth = ResidentMegabytes() - memoryAfterWarmUp;
    lab.Report("trips", trips);
    lab.Report("nodes_at_home", game.CountNodes());
    lab.Report("node_growth", nodeGrowth, "none", nodeGrowth <= 0);
    lab.Report("memory_growth_mb", memoryGrowth, Format("{0} or less", kMemorySlack), memoryGrowth <= kMemorySlack);
    lab.ReportErrors(game);
}
