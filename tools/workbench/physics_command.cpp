/*
 * Runs a fixed series of table trials in one seeded game, sending each figure to the lab's report,
 * then checks that computing the final positions twice from the same seed gives equal results.
 */
#include "support/table_trials.h"
#include "workbench/lab.h"

namespace {

void RunTableTrials(Lab& lab, quint64 seed) {
    // A count of zero or less becomes 1, so the shot trials get at least one shot.
    const int shots = int(std::max<qint64>(lab.Number("shots", 1000), 1));
    WorldOptions options;
    options.seed = seed;
    Harness game(options);
    TableTrials trials(game, [&lab](const auto&... figure) { lab.Report(figure...); });
    trials.Cuts(shots);
    trials.AssistedCuts(shots);
    trials.RollAndDeflection();
    trials.Spin();
    trials.Cushions();
    trials.Pockets();
    trials.TutorialShot();
    trials.HardShots(shots);
    lab.ReportErrors(game);
}

}  // namespace

LAB_COMMAND(physics, "[--shots N] [--seed S]  the table against textbook results") {
    const quint64 seed = lab.Number("seed", 1);
    RunTableTrials(lab, seed);
    const bool repeats = TableTrials::FinalPositions(seed) == TableTrials::FinalPositions(seed);
    lab.Report("sameSeedSamePositions", repeats, "1", repeats);
}
