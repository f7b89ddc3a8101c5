/*
 * Checks how balls are racked, potted, brought to rest and reported to the rule, along with aim
 * assist, sphere casts, table sound and ball shadows. Tests place balls by id through the practice
 * table, strike or set a velocity, let game time run and then read the balls, the rule's records
 * or the sounds played. The table and the Pools singleton are shared by the helpers, so a later
 * Lay within a test starts from whatever the earlier part left behind.
 */
#include <QtMath>

#include "platform/audio/audio_output.h"
#include "platform/engine/clock.h"
#include "platform/physics/physics.h"
#include "shell/utilities/math_tools.h"
#include "support/game_test.h"
#include "support/practice_table.h"
#include "table/audio/ho_audio_manager.h"
#include "table/balls/ball_shadow_renderer.h"
#include "table/balls/temporary_slot.h"
#include "table/controls/follower.h"
#include "table/cue/pool_cue.h"
#include "table/scene/constraint.h"

class PoolsTest : public GameTest {
protected:
    static PoolBall& Ball(int id) { return PracticeTable::Ball(id); }
    static float FromRackSpot(int id) {
        return MathTools::DistanceBetween(Ball(id).Position(), Pools::Instance().black8Origin->Position());
    }

    // Sets each ball on the first listed pocket and waits up to a second until it is disabled
    // before moving the next. The balls therefore go down in the order of the list, which the tray
    // test relies on.
    void Pot(std::initializer_list<int> ids) {
        for (const int id : ids) {
            Ball(id).SetPlanePosition(pools.PocketTriggers().front()->GetRealPosition());
            ASSERT_TRUE(WaitUntil([id] { return Ball(id).IsBallDisable(); }, 1));
        }
    }

    static float DegreesBetween(QQuaternion first, QQuaternion second) {
        // A quaternion and its negative are the same rotation, hence the absolute value. Rounding
        // can lift the dot product just above 1, where acos gives NaN, hence the cap. Two poses 10
        // degrees apart have a dot product of cos 5, about 0.996, and doubling the arc cosine
        // gives back 10.
        return qRadiansToDegrees(2 * std::acos(std::min(1.f, std::abs(QQuaternion::dotProduct(first, second)))));
    }

    void ExpectEveryBallFreeOnTheTable() {
        for (const PoolBall* ball : pools.AllBall()) {
            // Balls that sit out the current game or are already potted have no place on the table
            // to check.
            if (!ball->IsActive() || ball->IsBallDisable()) continue;
            EXPECT_TRUE(Constraint::Instance().WholeTable().Contains(ball->Position())) << ball->GetBallID();
            EXPECT_FALSE(pools.RayCastSnookerBall(ball->Position(), ball)) << ball->GetBallID();
        }
    }

    PracticeTable table{*this};
    Pools& pools = Pools::Instance();
};

TEST_F(PoolsTest, EachGameGetsItsRack) {
    EXPECT_LT(FromRackSpot(8), 1e-5);
    ExpectEveryBallFreeOnTheTable();

    EXPECT_EQ(pools.ResetBallPool9().size(), 9u);
    EXPECT_LT(FromRackSpot(9), 1e-5);
    // The 1 stands 1.9 * 0.2842, about 0.54, from the 9 towards lower x.
    EXPECT_NEAR(Ball(1).Position().x(), Ball(9).Position().x() - 1.9 * 0.2842, 1e-4);
    EXPECT_FALSE(Ball(10).IsActive());
    ExpectEveryBallFreeOnTheTable();

    Pools::BallList reds;
    // The reds come back through the argument, the other six balls as the return value.
    EXPECT_EQ(pools.ResetSnooker(reds).size(), 6u);
    EXPECT_EQ(reds.size(), 15u);
    ExpectEveryBallFreeOnTheTable();
}

TEST_F(PoolsTest, PottedBallsAreRackedAtTheBackOfAClearedTriangle) {
    Pot({2, 5, 11});
    pools.ResetAllBalls(true, true);
    Wait(4);  // they were still queued for the tray, which must let them go

    for (const int id : {2, 5, 11}) {
        EXPECT_NEAR(Ball(id).Position().x(), pools.black8Origin->Position().x() + 1.9 * 0.2842, 1e-4);
        // A potted ball sinks to negative z on its way to the tray, so a height near zero shows
        // that it is back on the cloth.
        EXPECT_GT(Ball(id).Position().z(), -1e-4);
    }
    EXPECT_GT(FromRackSpot(8), 1);
    ExpectEveryBallFreeOnTheTable();
}

TEST_F(PoolsTest, ABlockedSpotGivesWayToAFreeOneOnTheTable) {
    const QVector2D rackSpot = PracticeTable::Flat(pools.black8Origin->Position());
    // Ball 7 takes the rack spot itself and balls 1 to 6 ring it at 60 degree steps, 0.29 away, so
    // the black must settle for a place nearby, less than one unit off.
    std::map<int, QVector2D> ringed = {{0, {-7, 2}}, {8, {-7, -2}}, {7, rackSpot}};
    for (int id = 1; id <= 6; ++id) ringed[id] = rackSpot + PracticeTable::Heading(60.0f * id) * 0.29f;
    table.Lay(ringed);
    pools.ResetEightBall();
    EXPECT_LT(FromRackSpot(8), 1);
    ExpectEveryBallFreeOnTheTable();

    std::map<int, QVector2D> linedUp = {{0, {-7, 2}}};
    // The row runs along z = 0 from x = -10.3 to x = -12.4, and the cue ball must come back
    // without overlapping any ball in it.
    for (int id = 1; id <= 8; ++id) linedUp[id] = {-10.0f - 0.3f * id, 0};
    table.Lay(linedUp);
    Ball(0).Reset();
    ExpectEveryBallFreeOnTheTable();
}

TEST_F(PoolsTest, ABallPlacedInTheVeryCornerStaysUp) {
    const QVector2D corner = PracticeTable::Flat(Constraint::Instance().WholeTable().max);
    table.Lay({{0, corner}, {1, {-7.595f, corner.y()}}});
    // The state is set by hand because nothing is struck here; a ball that slipped into the pocket
    // within the second would show up in pots.
    table.Rule().SetState(GlobalState::ROLLING);
    Wait(1);
    EXPECT_TRUE(table.Rule().pots.empty());
}

TEST_F(PoolsTest, PottedBallsSoundOnceAndLineUpInTheTray) {
    Pot({3, 0, 9});
    // The cue ball is taken back before the tray has settled. It went down between 3 and 9, yet
    // those two must end up touching, one diameter apart, with no gap kept for it.
    Ball(0).Reset();
    EXPECT_EQ(TimesPlayed("game_enter_pocket"), 3);
    Wait(8);

    EXPECT_LT(Ball(3).Position().z(), -3);
    EXPECT_NEAR(Ball(9).Position().x() - Ball(3).Position().x(), 2 * PoolBall::kRadius, 0.01);
    EXPECT_LT(Ball(9).Body().Velocity().length(), 0.01);
    Pot({11});
    Wait(4);
    for (const int id : {3, 9, 11}) {
        EXPECT_TRUE(Ball(id).Body().IsSleeping())
            << id << ": a ball knocked awake in the tray must go back to sleep, or the row costs every table step";
    }
    EXPECT_EQ(Ball(0).Position(), pools.cueBallOrigin->Position());

    // Ball 3 comes straight from the tray to the table. Heading 90 points along +x, so a full hit
    // must pass most of the speed of 20 on to it.
    table.Lay({{0, {-12, 0}}, {3, {-11, 0}}});
    table.Strike({90, 20});
    Wait(0.15f);
    EXPECT_GT(Ball(3).Body().Velocity().x(), 15) << "the tray must not keep its hold on a ball";
}

// A ball rests once it has been slow for a second in all over its roll: a spell of speed in between does not start the
// count again.
TEST_F(PoolsTest, ABallRestsAfterASecondOfSlowFramesOverItsRoll) {
    table.Lay({{0, {-9, 0}}, {3, {-7, 0}}});
    PoolBall& ball = Ball(3);
    // One frame of speed, then a dead stop: enough to interrupt the slow spell without moving the
    // ball far.
    const auto nudge = [this, &ball] {
        ball.Body().SetVelocity({0, 0, 1});
        Step();
        ball.Body().Stop();
    };
    nudge();
    Wait(0.6f);
    nudge();
    Wait(0.3f);
    // Slow time so far is 0.6 + 0.3 = 0.9 seconds, short of one. The next 0.15 brings it to 1.05
    // and the ball rests, whereas a count restarted by the second nudge would stand at only 0.45.
    EXPECT_EQ(ball.BallState(), PoolBall::State::ROLL);
    Wait(0.15f);
    EXPECT_EQ(ball.BallState(), PoolBall::State::IDLE);
}

TEST_F(PoolsTest, TheRuleHearsEveryCushionOfTheCueBallAndTheFirstOfAnother) {
    table.Lay({{0, {-9, 0}}});
    table.Strike({0, 20});
    // Heading 0 runs along +z, so the first change of sign marks one cushion and the change back
    // marks the opposite one.
    table.RollUntil([] { return Ball(0).Body().Velocity().z() < 0; });
    table.RollUntil([] { return Ball(0).Body().Velocity().z() > 0; });
    EXPECT_EQ(table.Rule().rails, 2);

    table.Lay({{0, {-12, 0}}, {1, {-9, 0}}});
    // The cue ball barely creeps, so the cushion counted comes from ball 1, which gets its speed
    // directly. It is sent off as fast as the cue ball was above, but only its first cushion may
    // count.
    table.Strike({0, 0.1f});
    Ball(1).Body().SetVelocity({0, 0, 20});
    table.RollUntil(PracticeTable::IsAtRest);
    EXPECT_EQ(table.Rule().rails, 1);
}

TEST_F(PoolsTest, TheAimAssistUndoesThrowButNotOnTheBreak) {
    const auto degreesOffTheGuideLine = [this](bool isBreak) {
        table.Rule().isBreak = isBreak;
        table.Lay({{0, {-10, 0}}, {1, {-9.5f, 0.14f}}});
        table.Strike({90, 6});
        EXPECT_EQ(table.Rule().hits, std::vector{1}) << "the aimed ball is reported at the strike";
        // Read before the balls meet, while the guide line still belongs to this shot. The wait
        // then carries the cue ball through the contact, which must not report ball 1 a second
        // time.
        const QVector3D target = PoolCue::Instance().TargetPosition();
        Wait(0.12f);
        EXPECT_EQ(table.Rule().hits, std::vector{1});
        return MathTools::AngleBetween(Ball(1).Body().Velocity(), target - Ball(1).Position());
    };
    EXPECT_GT(degreesOffTheGuideLine(true), 1.5);
    EXPECT_LT(degreesOffTheGuideLine(false), 0.5);
}

TEST_F(PoolsTest, ACastMeetsAFrozenBallOnlyWhenItHeadsIntoIt) {
    table.Lay({{0, {-9, 0}}, {1, {-9 + 2 * PoolBall::kRadius, 0}}});
    const auto cast = [](QVector3D way) {
        return Physics::SphereCast(Ball(0).Position(), PoolBall::kRadius, way, 100, Layer::Ball | Layer::Outline);
    };
    // The balls touch exactly. A cast with a part towards ball 1 meets it at once, while one
    // leading away or along the tangent must pass it by and reach the cushion behind.
    EXPECT_EQ(cast({1, 0, 1})->node, &Ball(1));
    EXPECT_NEAR(cast({-1, 0, 0})->point.x(), -12.63, 1e-4);
    EXPECT_NEAR(cast({0, 0, 1})->point.z(), 2.5, 1e-4);
}

TEST_F(PoolsTest, TableAudioGuardsAgainstRepeatsAndObeysItsSwitch) {
    HOAudioManager::Break();
    EXPECT_EQ(TimesPlayed("Break"), 0) << "no manager lives yet";

    HOAudioManager::Instance();
    HOAudioManager::Break();
    // Called in the same instant as the one before, so it adds no second sound; after 0.1 seconds
    // the next one plays again.
    HOAudioManager::Break();
    EXPECT_EQ(TimesPlayed("Break"), 1);
    Wait(0.1f);
    HOAudioManager::Break();
    // The pause outlasts the repeat guard, so the silence that follows is the work of the switch
    // alone.
    Wait(0.1f);
    HOAudioManager::SetSound(false);
    HOAudioManager::Break();
    EXPECT_EQ(TimesPlayed("Break"), 2);
}

TEST_F(PoolsTest, TableMusicCrossFadesInHalfASecondThatAPauseDoesNotHold) {
    // The loudness of each tune playing, oldest first.
    const auto tunes = [] {
        const auto& loops = static_cast<SilentOutput&>(AudioOutput::Instance()).loopVolumes;
        QList<int> voices = loops.keys();
        // Sorting by voice number gives the oldest first, as long as later voices get higher
        // numbers.
        std::ranges::sort(voices);
        QList<float> volumes;
        for (const int voice : voices) volumes << loops[voice];
        return volumes;
    };
    HOAudioManager::Instance();
    HOAudioManager::PlayBGM("Break", false);
    Step();
    EXPECT_EQ(tunes(), QList<float>{1}) << "the first source starts loud";

    HOAudioManager::PlayBGM("Explosion", false);
    Wait(0.25f);
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75 for the new tune, which leaves 0.25 for the
    // old one.
    EXPECT_EQ(tunes(), QList<float>({0.25f, 0.75f})) << "out-quad, halfway";
    Wait(0.3f);
    EXPECT_EQ(tunes(), QList<float>({0, 1}));

    Clock::SetTimeScale(0);
    HOAudioManager::SetMusic(false);
    Wait(0.6f);
    EXPECT_EQ(tunes(), QList<float>({0, 0})) << "faded while the game is paused";
    Clock::SetTimeScale(1);
}

// The glint and the shadow do not turn with a rolling ball; the shadow leans a little away from the lamp.
TEST_F(PoolsTest, WhatRidesOnABallKeepsItsPoseAndAParkedBallCastsNoShadow) {
    PoolBall& ball = Ball(3);
    BallShadowRenderer& shadow = *FindAll<BallShadowRenderer>(&ball).at(0);
    const WorldNode& sprite = *shadow.shadowRenderer;
    const float height = sprite.LocalPosition3D().y();
    const auto spriteAt = [&](QVector3D lamp) {
        // The lamp's place is shared and assigned through the returned reference; the step lets
        // the shadow follow before its sprite is read.
        LightSource::Point() = lamp;
        Step();
        return sprite.LocalPosition3D();
    };

    const QQuaternion glint = ball.LightRenderer().Orientation();
    ball.SetOrientation(QQuaternion::fromAxisAndAngle(1, 0, 0, 70));
    // Makes sure the ball really turned, or the unchanged poses below would prove nothing.
    ASSERT_FALSE(qFuzzyIsNull(ball.Orientation().x()));
    EXPECT_LT(spriteAt(ball.Position()).distanceToPoint({0, height, 0}), 1e-5f);
    EXPECT_LT(DegreesBetween(shadow.Orientation(), QQuaternion()), 0.01f);
    EXPECT_LT(DegreesBetween(ball.LightRenderer().Orientation(), glint), 0.01f);
    // With the lamp level with the ball and 100 units off towards -x, the shadow shifts 0.15
    // towards +x. With the lamp at the ball's own centre, as above, it does not shift at all.
    EXPECT_LT(spriteAt(ball.Position() - QVector3D(100, 0, 0)).distanceToPoint({0.15f, height, 0}), 1e-5f);

    TemporarySlot::Add(ball);
    EXPECT_FALSE(shadow.IsActive());
    EXPECT_FALSE(Constraint::Instance().WholeTable().Contains(ball.Position()));
}
