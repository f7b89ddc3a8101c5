/*
 * Runs the shared table trials as tests: the callback turns each measured value that misses its
 * goal into a failure naming the value and the goal.
 */
#include "support/game_test.h"
#include "support/table_trials.h"

class TablePhysicsTest : public GameTest {
protected:
    TableTrials trials{*this, [](const QString& name, double value, const QString& goal, bool met) {
                           EXPECT_TRUE(met) << qPrintable(name) << " is " << value << ", not " << qPrintable(goal);
                       }};
};

TEST_F(TablePhysicsTest, BallsMoveAsTheTextbooksSay) {
    trials.Cuts(60);
    trials.AssistedCuts(60);
    trials.RollAndDeflection();
    trials.Spin();
    trials.Cushions();
}

TEST_F(TablePhysicsTest, PocketsTakeTrueShotsAndRefuseDecoys) {
    trials.Pockets();
    trials.TutorialShot();
}

TEST_F(TablePhysicsTest, HardShotsLeaveASoundTable) {
    trials.HardShots(20);
}

TEST(TableReplayTest, TheSeedDecidesWhereEveryBallEnds) {
    const std::vector<QVector3D> first = TableTrials::FinalPositions(7);
    // Compared exactly, without tolerance, so the same seed must repeat every position. The other
    // seed proves that the seed has an effect at all.
    EXPECT_TRUE(first == TableTrials::FinalPositions(7));
    EXPECT_FALSE(first == TableTrials::FinalPositions(8));
}
