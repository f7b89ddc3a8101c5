/*
 * Plays matches one after another, each in a fresh game driven by an automatic player, whose shot
 * events feed two pot tallies shared by the whole run. A match that fails to start or end is
 * reported and the run goes on. The totals then become checks on completion, speed and, in two
 * modes, potting rates.
 */
#include <QElapsedTimer>

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "support/auto_player.h"
#include "workbench/lab.h"

namespace {

constexpr float kLongestMatch = 3600;
constexpr float kEasyCut = 60;
/// Fewer shots than this say nothing of how often the planner pots or misses, as a short soak has.
constexpr int kFewestShotsForARate = 30;

/// How often one kind of planned shot drops its ball.
struct PotRate {
    int tried = 0;
    int potted = 0;

    double Percent() const { return tried ? 100.0 * potted / tried : 0; }
};

}  // namespace

LAB_COMMAND(soak, "[--matches N] [--seed S] [--mode M]") {
    const QString mode = lab.Option("mode", "room");
    const qint64 matches = lab.Number("matches", 20);
    if (!AutoPlayer::Modes().contains(mode)) return lab.Fail("the modes are " + AutoPlayer::Modes().join(", "));

    PotRate clearShots;
    PotRate plannedMisses;
    int finished = 0;
    double gameSeconds = 0;
    QElapsedTimer realTime;
    realTime.start();
    for (qint64 match = 0; match < matches; ++match) {
        // The seed rises by one per match: with --seed 5, a failure of match 2 can be replayed
        // alone with --seed 7 --matches 1.
        Harness game({.seed = quint64(lab.Number("seed", 1) + match)});
        AutoPlayer player(game);
        player.onShot.Add(&player, [&](const AutoPlayer::Shot& shot) {
            // Shots not planned as pots, and cuts of kEasyCut or more, count in neither rate.
            if (!shot.plan.isPot || shot.cutAngle >= kEasyCut) return;
            PotRate& rate = shot.plan.isPlannedMiss ? plannedMisses : clearShots;
            ++rate.tried;
            rate.potted += shot.potted;
        });
        if (player.Start(mode) && player.PlayToTheEnd(kLongestMatch))
            ++finished;
        else
            lab.Fail(Format("match {0} did not end", match));
        game.Wait(5);
        gameSeconds += Clock::Time();
        lab.ReportErrors(game);
    }

    const double speed = gameSeconds * 1000 / double(realTime.elapsed());
    lab.Report("finished", finished, "all", finished == matches);
    // Outside a release build this passes at any speed.
    lab.Report("times_real_time", speed, "30 or more in a release build", speed >= 30 || !Lab::IsReleaseBuild());
    if (mode != "room" && mode != "friend") return;
    lab.Report("clear_shots", clearShots.tried);
    lab.Report("planned_misses", plannedMisses.tried);
    // The smaller tally decides: 200 clear shots beside 12 planned misses end here, with the
    // counts reported but no percentages.
    if (std::min(clearShots.tried, plannedMisses.tried) < kFewestShotsForARate) return;
    lab.Report("clear_shots_potted_percent", clearShots.Percent(), "85 or more", clearShots.Percent() >= 85);
    lab.Report("planned_misses_missed_percent", 100 - plannedMisses.Percent(), "70 or more",
               plannedMisses.Percent() <= 30);
}
