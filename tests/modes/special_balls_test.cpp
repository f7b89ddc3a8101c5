/*
 * Checks what absorbing, shattering, bomb and demon balls do in an event match. The fixture lays
 * the cue ball at x -10 and ball 1 at x -7; a special ball placed at -8.5 stands in the way of a
 * shot from one to the other.
 */
#include "table/special_balls/special_balls.h"

#include "mode_test.h"

namespace {

class SpecialBallsTest : public ModeTest {
protected:
    static constexpr int kSpecial = 100;

    void SetUp() override {
        ModeTest::SetUp();
        match.Start(GameType::Event);
        match.Lay({{0, {-10, 0}}, {1, {-7, 0}}});
    }

    /// Between the cue ball and ball 1.
    static PoolBall* Place(BallType type) { return Pools::Instance().AddCustomBall(type, kSpecial, {-8.5f, 0, 0}); }
    void DriveIntoBallOne() { ASSERT_TRUE(match.Shoot({-8.5f, 0}, 0.18f)); }
};

TEST_F(SpecialBallsTest, AnAbsorbingBallSwallowsObjectBallsOnly) {
    const auto* ball = qobject_cast<AbsorbBall*>(Place(BallType::ABSORB));
    DriveIntoBallOne();
    EXPECT_EQ(ball->AbsorbList(), std::vector{Pools::Instance().GetBall(1)});
}

TEST_F(SpecialBallsTest, AShatteringBallReportsObjectBallsOnly) {
    QSet<int> shattered;
    SingularityBall::SingularityBreakBall().Add(Owner(), [&](PoolBall* ball) { shattered << ball->GetBallID(); });
    Place(BallType::SINGULARITY);
    DriveIntoBallOne();
    EXPECT_EQ(shattered, QSet<int>{1});
}

TEST_F(SpecialBallsTest, ABombEndsTheGameUnlessPottedAndTheGameEndsOnce) {
    QStringList endings;
    BombBall::GameoverWithBoom().Add(Owner(), [&] { endings << "bomb"; });
    DemonBall::GameOverWithPotted().Add(Owner(), [&] { endings << "demon"; });
    Place(BallType::BOMB);
    // Potting takes the bomb out of play. The wait of 12 is longer than the 11.2 after which the
    // second bomb has gone off, so a live one would have shown itself.
    Drop({kSpecial});
    Wait(12);
    EXPECT_TRUE(endings.isEmpty());

    const QPointer<PoolBall> bomb = Place(BallType::BOMB);
    Wait(11.2f);
    EXPECT_FALSE(bomb);
    Place(BallType::DEMON)->Potted(PocketIndexes::TopLeft);
    EXPECT_EQ(endings, QStringList{"bomb"});

    // Back in IDLE, a demon ends the game again, so the one before was silent because the game was
    // already over.
    match.Rule().SetState(GlobalState::IDLE);
    Place(BallType::DEMON)->Potted(PocketIndexes::TopLeft);
    EXPECT_EQ(endings, QStringList({"bomb", "demon"}));
}

}  // namespace
