/*
 * Drives the shot controls as a player would, by pressing, dragging and tapping at screen points,
 * and checks the cue, slider, spin pad, ball in hand, pocket calls, guide lines and hints that
 * answer. Each test first starts a match through Begin or BeginSecondTurn, which wait for the
 * table to settle, because input depends on the state of the turn. Most of the checks read
 * singletons such as PoolCue and PoolGame, so steps within a test build on one another. The
 * pointer tests run twice, once by mouse and once by touch.
 */
#include <QtMath>

#include "match/tutorial/tutorial_datas.h"
#include "platform/physics/camera.h"
#include "player_data/record/user_settings.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "table/controls/call_pocket.h"
#include "table/controls/line_dash_dot_sprs.h"
#include "table/controls/siding.h"
#include "table/controls/swipe_tutorial.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/cue/pool_cue.h"
#include "table/scene/constraint.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

class ShotControls : public GameTest {
protected:
    // Screen distance of a full pull: a drag of half of it, 155, brings the slider to 0.5.
    static constexpr float kPullTravel = 310;
    static constexpr float kSettleIn = 1;

    void Begin(CallPockets callPocket = CallPockets::None) {
        StartPlayer();
        match.Start(GameType::Standard, callPocket);
        Wait(kSettleIn);
    }
    // Gets past the break first, for tests that need an ordinary turn, and then lets the table
    // settle again.
    void BeginSecondTurn(CallPockets callPocket = CallPockets::None) {
        Begin(callPocket);
        ASSERT_TRUE(match.SkipBreak());
        Wait(kSettleIn);
    }
    // Grips the slider off its centre, drags by a share of the full travel and lets go. A share
    // above 1 runs past the end: 1.2 drags by 372. The wait gives the cue time to go forward, so a
    // caller can ask at once whether the balls are rolling.
    void Pull(float share) {
        const QVector2D grip = Slider().ScreenPosition() + QVector2D(0, 150);
        Drag(grip, grip - QVector2D(0, share * kPullTravel));
        Wait(0.2f);
    }
    void RunOutTheClock() { ASSERT_TRUE(match.WaitForVerdict(60)); }
    bool IsRolling() const { return match.Rule().State() == GlobalState::ROLLING; }

    static PoolCue& Cue() { return PoolCue::Instance(); }
    static FireSlider& Slider() { return *PoolGame::Instance().fireSlider; }
    static CueAndGuidelines& Overlay() { return CueAndGuidelines::Instance(); }
    static WhiteBall& White() { return *Pools::Instance().CueBall(); }
    static QVector2D OnScreen(float x, float z) { return Camera::Main().WorldToScreen({x, 0, z}); }
    /// Where the tip strikes, in ball radii from the centre.
    static QVector3D Contact() { return (Cue().GetHitPoint() - White().Position()) / PoolBall::kRadius; }

    MatchDriver match{*this};
};

/// The same, by mouse and by touch.
class ShotControlsByPointer : public ShotControls, public testing::WithParamInterface<bool> {
protected:
    // The parameter is already set while the fixture is built, so the choice holds before the
    // first input of the test.
    ShotControlsByPointer() { useTouch = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(ShotControls, ShotControlsByPointer, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST_P(ShotControlsByPointer, AFastDragTurnsTheCueWithTheFingerAndASlowOneFinely) {
    Begin();
    const QVector2D ball = White().GetScreenPosition();
    Cue().SetLocalCueAngle(90);
    Drag(ball + QVector2D(150, 0), ball + QVector2D(150, 150), 2);
    // Seen from the ball, the finger goes from (150, 0) to (150, 150), an arc of 45 degrees, and
    // the cue turns by the same amount: 90 - 45 = 45.
    EXPECT_NEAR(Cue().LocalCueAngle(), 45, 0.1);

    Press(ball + QVector2D(700, 10));
    MoveTo(ball + QVector2D(700, 0));
    // Read only after the first move, so that the move that starts the drag does not count in the
    // fine step measured next.
    const float before = Cue().LocalCueAngle();
    MoveTo(ball + QVector2D(700, -1));
    // One pixel at 700 pixels from the ball is an angle of about 0.082 degrees; a slow drag turns
    // the cue by a seventh of that, about 0.012.
    EXPECT_NEAR(Cue().LocalCueAngle() - before, qRadiansToDegrees(1.0 / 700) / 7, 0.001);

    // The pointer is still down, but the rest of this press must no longer turn the cue. The
    // tolerance of 0.02 leaves room for the fine step already taken.
    PoolGame::Instance().cueOperateArea->CancelDrag();
    MoveTo(ball + QVector2D(700, -100));
    Release();
    EXPECT_NEAR(Cue().LocalCueAngle(), before, 0.02);
}

TEST_P(ShotControlsByPointer, ATapAimsOnlyWhenTheSettingAllowsIt) {
    Begin();
    const QVector2D point = White().GetScreenPosition() + QVector2D(-100, -100);
    Cue().SetLocalCueAngle(90);
    UserSettingData::Instance().isTapToBall = false;
    Tap(point);
    EXPECT_EQ(Cue().LocalCueAngle(), 90);
    UserSettingData::Instance().isTapToBall = true;
    Tap(point);
    // The tap lies diagonally from the ball towards lower x and lower y on the screen. With 90
    // along +x and 45 between +x and +y, that direction is 225.
    EXPECT_NEAR(Cue().LocalCueAngle(), 225, 0.5);
}

TEST_P(ShotControlsByPointer, TheWheelTurnsAsFarForAFastRollAsForASlowOne) {
    Begin();
    const QVector2D wheel = PoolGame::Instance().controlCue->ScreenPosition();
    Cue().SetLocalCueAngle(90);
    // Twenty small steps over 80 pixels turn the cue by 0.4 degrees, or 0.005 a pixel. The way
    // back is a single step and must undo it exactly, so the turn depends on distance and not on
    // speed.
    Drag(wheel, wheel - QVector2D(0, 80), 20);
    EXPECT_NEAR(Cue().LocalCueAngle(), 90.4, 0.01);
    Drag(wheel, wheel + QVector2D(0, 80), 1);
    EXPECT_NEAR(Cue().LocalCueAngle(), 90, 0.01);
}

TEST_P(ShotControlsByPointer, TheSliderDrawsTheCueBackAndStrikesUnlessItIsReturned) {
    Begin();
    const QVector2D grip = Slider().ScreenPosition() + QVector2D(0, 150);
    Press(grip);
    MoveTo(grip - QVector2D(0, kPullTravel / 2));
    EXPECT_NEAR(Slider().Value(), 0.5, 0.01);
    EXPECT_NEAR(Overlay().cueNode->ScreenPosition().distanceToPoint(White().GetScreenPosition()),
                Overlay().cuePullStrength / 2, 1);
    // Back at the grip the pull is zero, so letting go must not strike. The wait leaves time for a
    // delayed strike to show.
    MoveTo(grip);
    Release();
    Wait(0.2f);
    EXPECT_FALSE(IsRolling());

    Pull(1.2f);
    EXPECT_TRUE(IsRolling());
    EXPECT_FALSE(Slider().IsShown());
}

TEST_P(ShotControlsByPointer, TheSpinAndMasseShownAreThoseStruck) {
    Begin();
    Cue().SetLocalCueAngle(0);
    const auto open = [this] {
        Tap("spin");
        Wait(0.3f);
    };
    open();
    const QVector2D pad = CentreOf(Find("spinPad"));
    Tap(pad + QVector2D(160, 0));
    // The tap and the drag reach as far as the contact may leave the centre, so each reads the
    // full range in ball radii.
    EXPECT_NEAR(Contact().x(), Cue().SidingRange() * 100, 0.01);
    Drag(pad, pad - QVector2D(0, 250));
    EXPECT_NEAR(Contact().y(), -Cue().SidingRange() * 100, 0.01);
    Tap(pad);
    EXPECT_NEAR(Contact().z(), -1, 0.001);

    const QVector2D steep = Find<Siding>()->masseCue->ScreenPosition() + QVector2D(100, 177);
    // The second round shows that the pad still works after a turn has passed and its settings
    // were cleared.
    for (int turn = 0; turn < 2; ++turn) {
        Tap(steep);
        EXPECT_TRUE(Shows("60°"));
        // The cue comes down on the ball, so the vertical part of the strike direction is -sin 60,
        // about -0.866.
        EXPECT_NEAR(Cue().StrikeDirection().y(), -std::sin(qDegreesToRadians(60.0)), 0.001);
        Tap(pad + QVector2D(50, 50));

        RunOutTheClock();
        Wait(0.3f);
        EXPECT_FALSE(Find("spinPad"));
        // A centre hit lies exactly opposite the aim, so contact and forward cancel out. Any spin
        // left over from the turn that ran out would show as a remainder.
        EXPECT_LT((Contact() + Cue().Forward()).length(), 0.001);
        open();
    }
}

TEST_P(ShotControlsByPointer, TheBallInHandFollowsTheFingerFromTheDragsStartInsideTheBreakArea) {
    Begin();
    const float edge = Constraint::Instance().max().x();
    const float startX = White().Position().x();
    const QVector2D grab = White().GetScreenPosition();
    // The way the finger goes before the press is told apart from a tap does not move the ball.
    Press(grab);
    MoveTo(grab + QVector2D(40, 0));
    EXPECT_NEAR(White().Position().x(), startX, 0.001);
    EXPECT_FALSE(Overlay().panel->IsActive());
    EXPECT_TRUE(Slider().IsShown());
    // Held against the edge, the ball follows the finger back from the first step on.
    MoveTo(OnScreen(edge + 2, 0));
    EXPECT_NEAR(White().Position().x(), edge, 0.001);
    MoveTo(OnScreen(edge + 1, 0));
    // The finger is still one unit beyond the edge, yet the ball already stands one unit inside
    // it. The ball moves by the finger's step from where it was held, not to where the finger is.
    EXPECT_NEAR(White().Position().x(), edge - 1, 0.01);
    Release();
    EXPECT_FALSE(White().IsLifted());

    const QVector2D start = White().GetScreenPosition() + QVector2D(0, 40);
    Press(start - QVector2D(0, 40));
    MoveTo(start);
    // The finger holds the ball 40 pixels off its centre, and the target carries the same offset,
    // so the ball lands at z = 1. In x the target lies outside the break area and the ball stops
    // at the edge.
    MoveTo(OnScreen(-4, 1) + QVector2D(0, 40));
    Release();
    EXPECT_NEAR(White().Position().x(), Constraint::Instance().max().x(), 0.001);
    EXPECT_NEAR(White().Position().z(), 1, 0.02);
    EXPECT_FALSE(White().IsLifted());
    EXPECT_TRUE(Slider().IsShown());

    Wait(kSettleIn);
    Pull(0.5f);
    // Once the shot is struck, the ball can no longer be picked up.
    EXPECT_FALSE(Find<BallInHand>());
}

TEST_P(ShotControlsByPointer, APocketIsCalledOnceByTappingItsRing) {
    BeginSecondTurn(CallPockets::AllShots);
    const auto rings = FindAll<CallPocket>(World::Current().Scene());
    ASSERT_EQ(std::ranges::count_if(rings, &Node::IsActive), 6);
    // No shot can be pulled until a pocket has been called; the slider comes back after the call.
    EXPECT_FALSE(Slider().IsShown());

    // The second tap goes to another ring and must change nothing: ring 2 stays the only one
    // shown, in green.
    for (const int tapped : {2, 4}) {
        Tap(rings[tapped]);
        EXPECT_EQ(std::ranges::count_if(rings, &Node::IsActive), 1);
        EXPECT_EQ(rings[2]->ring->Color(), Qt::green);
    }
    EXPECT_TRUE(Slider().IsShown());
}

TEST_F(ShotControls, ABallLeftOnATakenSpotIsStruckOrHandedOnOnlyFromItsLastFreeSpot) {
    BeginSecondTurn();
    // Drops the cue ball at x = -6.5, overlapping ball 1 at x = -7. It stays lifted and the hand
    // turns red, but the slider remains, so the player can still strike.
    const auto leaveOnTakenSpot = [this] {
        match.Lay({{0, {-9, 0}}, {1, {-7, 0}}, {8, {-4, 2}}});
        // The first of the five steps only tells the drag from a tap.
        Drag(OnScreen(-9, 0), OnScreen(-6.5f, 0), 5);
        ASSERT_TRUE(White().IsLifted());
        Wait(0.2f);
        EXPECT_EQ(PoolGame::Instance().ballInHand->imgHand->Color(), Qt::red);
        EXPECT_TRUE(Slider().IsShown());
    };
    // The cue ball has to be down and clear of ball 1 by more than two radii, which rules out the
    // spot where it was dropped.
    const auto expectPutDown = [] {
        EXPECT_FALSE(White().IsLifted());
        EXPECT_GT(White().Position().distanceToPoint(Pools::Instance().GetBall(1)->Position()), 2 * PoolBall::kRadius);
    };

    leaveOnTakenSpot();
    RunOutTheClock();
    expectPutDown();

    leaveOnTakenSpot();
    Pull(0.5f);
    EXPECT_TRUE(IsRolling());
    expectPutDown();
}

TEST_F(ShotControls, APullHeldPastTheEndOfTheTurnStrikesNothing) {
    Begin();
    const QVector2D grip = Slider().ScreenPosition();
    Press(grip);
    MoveTo(grip - QVector2D(0, 150));
    // The turn ends while the pointer still holds the slider half drawn. Letting go afterwards
    // belongs to no turn, so it must neither strike nor leave the slider drawn.
    RunOutTheClock();
    Release();
    Wait(0.3f);
    EXPECT_FALSE(IsRolling());
    EXPECT_TRUE(Slider().IsShown());
    EXPECT_EQ(Slider().Value(), 0);
}

TEST_F(ShotControls, AStrikeLetGoAsTheTurnPassesIsDroppedAndLeavesTheSliderToTheNext) {
    Begin();
    const int turn = match.Rule().TurnIndex();
    const QVector2D grip = Slider().ScreenPosition();
    Press(grip);
    MoveTo(grip - QVector2D(0, 150));
    // Let go just after the time has run out: the cue goes forward for a tenth of a second, and the turn passes on
    // the way.
    ASSERT_TRUE(WaitUntil([this] { return match.Rule().TimeInRound() <= 0; }, 60));
    Step(3);
    Release();
    Wait(1);
    // The turn has moved on and the balls lie still, so the strike on its way was dropped and not
    // carried into the next turn.
    EXPECT_NE(match.Rule().TurnIndex(), turn);
    EXPECT_FALSE(IsRolling());
    EXPECT_TRUE(Slider().IsShown());
}

TEST_F(ShotControls, TheFirstLessonRefusesAWeakPull) {
    Begin();
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_TABLE);
    Pull(0.4f);
    EXPECT_FALSE(IsRolling());
    Pull(0.2f);
    EXPECT_TRUE(IsRolling());
}

TEST_F(ShotControls, TheTwoPathsShareTheGuideLengthByTheCut) {
    BeginSecondTurn();
    Cue().SetLocalCueAngle(90);
    for (const float cut : {0.f, 30.f, 60.f}) {
        SCOPED_TRACE(cut);
        const float radians = qDegreesToRadians(cut);
        // The cue ball travels along +x. An offset of 2r * sin(cut) makes the line through both
        // centres at contact lean by exactly the cut, so each position has a known answer.
        match.Lay({{0, {-9, 0}}, {1, {-7, 2 * PoolBall::kRadius * std::sin(radians)}}});
        EXPECT_EQ(Cue().TargetBall(), Pools::Instance().GetBall(1));
        EXPECT_NEAR(Overlay().targetBallLine->Rotation(), cut, 0.1);
        // The object ball's path takes cos(cut) of the guide length and the cue ball's path the
        // rest: all and nothing at 0 degrees, about 0.87 and 0.13 at 30, half each at 60.
        EXPECT_NEAR(Overlay().targetBallLine->width(), std::cos(radians) * Overlay().GuideLength(), 0.2);
        EXPECT_NEAR(Overlay().targetBallLine->width() + Overlay().cueBallLine->width(), Overlay().GuideLength(), 0.01);
    }
    // Left from the last cut of 60: the cue ball leaves at a right angle to the object ball, 60 -
    // 90 = -30.
    EXPECT_NEAR(Overlay().cueBallLine->Rotation(), -30, 0.1);

    match.Lay({{0, {-9, 0}}, {8, {-7, 0}}});
    // Aiming at the 8 now shows the mark in place of the object ball's path.
    EXPECT_TRUE(Overlay().forbiddenMark->IsActive());
    EXPECT_FALSE(Overlay().targetBallLine->IsActive());

    match.Lay({{0, {-9, 0}}});
    EXPECT_FALSE(Cue().TargetBall());
    EXPECT_FALSE(Overlay().forbiddenMark->IsActive());
    // With no ball in the way the ghost ball stops one radius short of x = -2.56, where its edge
    // touches.
    EXPECT_LT(Overlay().ghostBall->ScreenPosition().distanceToPoint(OnScreen(-2.56f - PoolBall::kRadius, 0)), 0.1);
}

TEST_F(ShotControls, TheAimLineFollowsTheCueAllTheWayRound) {
    Begin();
    for (float yaw = 0; yaw < 360; yaw += 0.25f) {
        Cue().SetLocalCueAngle(yaw);
        // Called directly because no frame passes between the 1440 angles of the loop; the overlay
        // has to be up to date before it is read.
        Cue().HandleRotate();
        const QVector2D toGhost = Overlay().ghostBall->ScreenPosition() - White().GetScreenPosition();
        ASSERT_LT((toGhost.normalized() - Overlay().GetPointerDirection()).length(), 0.001) << yaw;
    }
}

TEST_F(ShotControls, TheReaimTakesTheShortWayAndYieldsToThePlayer) {
    Begin();
    Cue().SetLocalCueAngle(10);
    // The point lies towards -x and +z, which is heading 315. From 10 the short way is 55 degrees
    // back through zero, the long way 305 forward.
    Cue().ResetCueAngle(White().Position() + QVector3D(-1, 0, 1), 0, 0.5f);
    Wait(0.35f);
    // Partway through the half second, a reading above 315 shows that the cue has gone back
    // through zero; on the long way it would still be below.
    EXPECT_GT(Cue().LocalCueAngle(), 315);
    Wait(0.35f);
    EXPECT_NEAR(Cue().LocalCueAngle(), 315, 0.01);

    Cue().TurnTo(200, 1);
    // The player's turn replaces the one in progress: 315 + 50 wraps to 5, and a full second later
    // nothing has drawn the cue on to 200.
    Cue().Rotate(50);
    Wait(1);
    EXPECT_NEAR(Cue().LocalCueAngle(), 5, 0.01);
}

TEST_F(ShotControls, HintsLayTheirDotsAndRunTheirHighlight) {
    Begin();
    auto* line = World::Instantiate<LineDashDotSprs>(LineDashDotSprs::kPath, Pools::Instance().otherObjects);
    line->MakeLine({-8, -2, 0}, {-7, -2, 0});
    ASSERT_EQ(line->Children().size(), 5u);
    EXPECT_LT(line->Children().back()->ScreenPosition().distanceToPoint(OnScreen(-7, 0)), 0.1);
    // A line too short for a second dot still gets one, and the dots of the longer line before it
    // are gone.
    line->MakeLine({-8, -2, 0}, {-7.9f, -2, 0});
    EXPECT_EQ(line->Children().size(), 1u);

    // A new hint stands at once beside the line, as that does; only a hint shown again after hiding fades in.
    auto* swipe = World::Instantiate<SwipeTutorial>(SwipeTutorial::kPath, Pools::Instance().otherObjects);
    const LinearFlashingSprs& row = *swipe->flashingArrows.first();
    swipe->Show(true);
    Step();
    EXPECT_EQ(row.Alpha(), 1);
    const auto arrows = row.Children<DoubleChannelSprite>();
    const auto lit = [&] {
        std::vector<int> found;
        for (int index = 0; index < int(arrows.size()); ++index)
            if (arrows[index]->channelB->Color() == row.colorChildSpecial) found.push_back(index);
        return found;
    };
    // The light runs on by one arrow a second, round and round, with one arrow lit at a time.
    for (int second = 0; second <= int(arrows.size()) + 1; ++second) {
        EXPECT_EQ(lit(), std::vector<int>{second % int(arrows.size())}) << "at " << second << " s";
        Wait(0.45f);
        EXPECT_EQ(lit(), std::vector<int>{second % int(arrows.size())}) << "at " << second + 0.45f << " s";
        Wait(0.55f);
    }
    swipe->Hide();
    Wait(0.4f);
    EXPECT_EQ(row.Alpha(), 0);
    swipe->Show(false);
    Step();
    // One frame after being shown again the row is on its way in: no longer invisible, but not yet
    // half there.
    EXPECT_GT(row.Alpha(), 0);
    EXPECT_LT(row.Alpha(), 0.5f);
}

TEST_F(ShotControls, AnAnticlockwiseSwipeHintIsTheMirrorImageTurnedClockwise) {
    Begin();
    auto* swipe = World::Instantiate<SwipeTutorial>(SwipeTutorial::kPath, Pools::Instance().otherObjects);
    Step();
    const LinearFlashingSprs& row = *swipe->flashingArrows.first();
    const auto arrows = row.Children<DoubleChannelSprite>();
    // Offsets from the row's pivot, y up, as the table is seen.
    const auto offsets = [&] {
        // A new direction reaches the arrows only with the next frame, so every reading takes a
        // step first.
        Step();
        std::vector<QVector2D> all;
        for (const DoubleChannelSprite* arrow : arrows) {
            const QVector2D offset = CentreOf(arrow) - CentreOf(&row);
            all.emplace_back(offset.x(), -offset.y());
        }
        return all;
    };
    const std::vector<QVector2D> clockwise = offsets();
    swipe->SetClockwise(false);
    const std::vector<QVector2D> anticlockwise = offsets();
    const float turn = qDegreesToRadians(20.0f);
    for (size_t index = 0; index < arrows.size(); ++index) {
        const QVector2D mirrored(-clockwise[index].x(), clockwise[index].y());
        // Turns the mirrored offset clockwise by 20 degrees with y up: a point at (0, 1) goes to
        // about (0.34, 0.94).
        const QVector2D turned(mirrored.x() * std::cos(turn) + mirrored.y() * std::sin(turn),
                               -mirrored.x() * std::sin(turn) + mirrored.y() * std::cos(turn));
        EXPECT_LT(anticlockwise[index].distanceToPoint(turned), 0.5) << "arrow " << index;
    }
    swipe->SetClockwise(true);
    // Switching back must restore the first layout and not add another mirroring or turn on top.
    const std::vector<QVector2D> back = offsets();
    for (size_t index = 0; index < arrows.size(); ++index)
        EXPECT_LT(back[index].distanceToPoint(clockwise[index]), 0.01) << "arrow " << index << " back in place";
}

}  // namespace
