/*
 * Plays snooker in a match started directly and checks the order of balls, the foul points, the
 * winner and the ball tray. Play scripts one shot and returns once the rule has given its verdict,
 * so points and phase can be read right after it. Which seat breaks is up to the match, so the
 * fixture notes it at the start and Points puts the breaker first.
 */
#include "match/snooker/pool_rule_snooker.h"
#include "match/snooker/snooker_player.h"
#include "mode_test.h"
#include "player_data/language/language_manager.h"
#include "table/pockets/ball_storage_rack.h"

namespace {

class SnookerTest : public ModeTest {
protected:
    using Phase = PoolRuleSnooker::TargetBall;
    // Reds have the ids 20 to 34. The colours are 3 to 8, each worth its id less one: the black,
    // ball 8, pays 7.
    static constexpr int kRed = 20;

    void SetUp() override {
        ModeTest::SetUp();
        match.Start(GameType::Snooker);
        breaker = Rule().CurrentPlayerIndex();
    }

    PoolRuleSnooker& Rule() { return dynamic_cast<PoolRuleSnooker&>(match.Rule()); }
    std::pair<int, int> Points() { return {Rule().Seat(breaker).Point(), Rule().Seat(1 - breaker).Point()}; }

    // The first touch is reported before the drops, so the rule knows it when it judges them.
    // `touched` must be the id of a ball in AllBall(), as the search result is used directly.
    void Play(int touched, const std::vector<int>& potted) {
        const Pools::BallList balls = Pools::Instance().AllBall();
        Nudge();
        Rule().WhiteBallHitBall(*std::ranges::find(balls, touched, &PoolBall::GetBallID));
        Drop(potted);
        ASSERT_TRUE(match.WaitForVerdict());
    }

    int breaker = 0;
};

TEST_F(SnookerTest, RedsAndColoursAlternateAndFoulsPayTheOpponent) {
    Play(kRed, {kRed});
    EXPECT_EQ(Rule().Phase(), Phase::Number);
    Play(8, {8});
    EXPECT_EQ(Points(), std::pair(8, 0));
    EXPECT_FALSE(Pools::Instance().GetBall(8)->IsBallDisable());

    // The pink, ball 7, falls along with a red: the breaker gets nothing for the red and the
    // opponent gets 6.
    Play(kRed + 1, {kRed + 1, 7});
    EXPECT_EQ(Points(), std::pair(8, 6));
    // The opponent now touches the blue, worth 5, with a red on: 8 + 5 = 13. Such a foul does not
    // put the cue ball in hand, while potting the cue ball, below, does and pays 4.
    Play(6, {});
    EXPECT_EQ(Points(), std::pair(13, 6));
    EXPECT_FALSE(Rule().HandleWhiteBall());
    Play(kRed + 2, {0});
    EXPECT_EQ(Points(), std::pair(13, 10));
    EXPECT_TRUE(Rule().HandleWhiteBall());
}

TEST_F(SnookerTest, AWrongFirstTouchIsToldOnlyWhenARedWasOnAndABallDropped) {
    const QString wrongBall = LanguageManager::GetString("RULE_HITWRONGBALL", LanguageCategory::Games);
    const auto told = [&] { return WaitUntil([&] { return Shows(wrongBall); }, 5); };
    Play(5, {});
    EXPECT_EQ(Points(), std::pair(0, 4)) << "a foul all the same";
    EXPECT_FALSE(told());
    Play(5, {kRed});
    EXPECT_TRUE(told());
}

TEST_F(SnookerTest, TheHigherScoreWinsWhoeverPotsTheBlack) {
    Play(kRed, Balls(kRed, kRed + 14));
    Play(8, {8});
    EXPECT_EQ(Rule().Phase(), Phase::Over);
    for (const int colour : Balls(3, 7)) Play(colour, {colour});
    Play(8, {});
    Play(8, {8});

    // Fifteen reds in one shot pay a single point, the black 7 and the colours 2 + 3 + 4 + 5 + 6 =
    // 20, which makes 28. The breaker's dry shot then leaves the last black to the opponent.
    EXPECT_EQ(Points(), std::pair(28, 7));
    EXPECT_EQ(Rule().GetScoreByIndex(breaker), 1);
}

// The tray has room for eighteen balls; snooker can send it twenty-one.
TEST_F(SnookerTest, AFullTrayHoldsTheRestBackAndTheTablePlaysOn) {
    constexpr float kBelowTheTray = -2;
    std::vector<PoolBall*> potted;
    for (PoolBall* ball : Pools::Instance().AllBall()) {
        if (ball == Pools::Instance().CueBall() || ball->IsBallDisable() || !ball->IsActive()) continue;
        ball->Potted(PocketIndexes::TopLeft);
        BallStorageRack::Instance().AddBall(*ball);
        potted.push_back(ball);
    }
    Wait(30);
    for (const PoolBall* ball : potted) EXPECT_GT(ball->Position().y(), kBelowTheTray) << ball->GetBallID();

    const QVector3D start = Pools::Instance().CueBall()->Position();
    match.Strike({-5, 0}, 0.3f);
    Wait(0.5f);
    EXPECT_GT(Pools::Instance().CueBall()->Position().distanceToPoint(start), 1);
}

}  // namespace
