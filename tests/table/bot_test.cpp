/*
 * Puts the computer player to the test twice over: a whole room match played by an AutoPlayer,
 * whose plans are tallied against what fell, and single positions laid on a practice table and put
 * to AIDecider::Decide. The planning fixture clears the break flag first, then each test lays
 * balls by id and reads back the ball, pocket and hit point decided on.
 */
#include <set>

#include "match/rules/pool_rule.h"
#include "support/auto_player.h"
#include "support/game_test.h"
#include "support/practice_table.h"
#include "table/bot/ai_decider.h"
#include "table/pockets/pocket_trigger.h"
#include "table/scene/pool_game.h"

namespace {

using BotTest = GameTest;

TEST_F(BotTest, PlaysARoomMatchToItsEndAndPotsMostOfWhatItPlans) {
    AutoPlayer player(*this);
    int planned = 0;
    int potted = 0;
    player.onShot.Add(&player, [&](const AutoPlayer::Shot& shot) {
        // Planned misses and cuts of 60 degrees or more stay out of both counts, so neither can
        // pull the share of potted balls down.
        if (!shot.plan.isPot || shot.plan.isPlannedMiss || shot.cutAngle >= 60) return;
        ++planned;
        potted += shot.potted;
    });
    ASSERT_TRUE(player.Start("room"));
    ASSERT_TRUE(player.PlayToTheEnd(1800));
    // Without this floor a match with no planned pot would pass the next check as 0 >= 0. With
    // exactly five plans all five must fall, since 5 * 0.85 is 4.25.
    EXPECT_GE(planned, 5);
    EXPECT_GE(potted, planned * 0.85);
}

/// The planner on a practice table: which ball it takes and when it misses on purpose.
class ShotPlanningTest : public GameTest {
protected:
    static constexpr int kFirst = 3, kSecond = 12;

    ShotPlanningTest() { table.Rule().isBreak = false; }

    static PocketTrigger& Pocket(PocketIndexes index) {
        return **std::ranges::find(Pools::Instance().PocketTriggers(), index, &PocketTrigger::PocketIndex);
    }
    static PoolBall& Ball(int id) { return PracticeTable::Ball(id); }

    /// A point `reach` from the pocket's aiming point, on a line that leaves it towards the head of the table.
    static QVector2D BeforeCorner(float reach) {
        // Normalised, so that reach is a true distance on the table plane.
        const QVector2D way = QVector2D(-1, -0.5f).normalized();
        return PracticeTable::Flat(Pocket(PocketIndexes::TopRight).pointerPosition()) + way * reach;
    }

    /// The balls that `count` decisions aim at.
    static std::set<int> Chosen(const std::vector<PoolBall*>& candidates, int count) {
        // A set drops order and repeats: forty decisions for the same ball leave one id.
        std::set<int> chosen;
        for (int decision = 0; decision < count; ++decision)
            chosen.insert(AI::AIDecider::Decide({candidates}).targetBall->GetBallID());
        return chosen;
    }

    PracticeTable table{*this};
};

TEST_F(ShotPlanningTest, AStraightPotListedFirstKeepsEveryThinnerCutOut) {
    // The first ball lies dead straight for the corner; the second needs a cut to any pocket.
    table.Lay({{0, BeforeCorner(5)}, {kFirst, BeforeCorner(3)}, {kSecond, {-7.4f, -1.2f}}});
    const QVector3D cueBall = Ball(0).Position();
    float secondCut = 180;
    for (const PocketTrigger* pocket : Pools::Instance().PocketTriggers())
        secondCut = std::min(secondCut, AI::AIDecider::CutAngle(cueBall, Ball(kSecond), *pocket));
    ASSERT_GT(secondCut, 1);
    ASSERT_LT(secondCut, 70);

    EXPECT_EQ(Chosen({&Ball(kFirst), &Ball(kSecond)}, 40), std::set{kFirst});
    EXPECT_EQ(Chosen({&Ball(kSecond), &Ball(kFirst)}, 40), (std::set{kFirst, kSecond}));
}

TEST_F(ShotPlanningTest, AUserWithoutAWinMeetsPlannedMissesExceptAtThePocketsLip) {
    for (const auto& [reach, missed] : {std::pair{3.0f, true}, {0.8f, false}}) {
        // The cue ball lies two units behind the object ball on the same line, so both shots are
        // dead straight and only the distance to the pocket differs.
        table.Lay({{0, BeforeCorner(reach + 2)}, {kFirst, BeforeCorner(reach)}});
        const AI::DecidedMessage shot = AI::AIDecider::Decide({{&Ball(kFirst)}});
        ASSERT_EQ(shot.targetPocket, &Pocket(PocketIndexes::TopRight)) << reach;
        EXPECT_TRUE(shot.isPot) << reach;
        EXPECT_EQ(shot.isPlannedMiss, missed) << reach;
        // A planned miss shows in the hit point: it lies off the one that would send the ball
        // straight to the pocket.
        const QVector3D straight = AI::AIDecider::ConsiderHitPoint(Ball(kFirst), shot.targetPocket->pointerPosition());
        EXPECT_EQ(shot.hitPoint.distanceToPoint(straight) > 1e-4f, missed) << reach;
    }
}

}  // namespace
