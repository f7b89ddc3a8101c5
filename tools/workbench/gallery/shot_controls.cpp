/*
 * Shows the controls of a shot on one prepared table: the power slider, the spin pad, the pocket
 * call and the hints. LineUpACut starts the match, lays four balls and aims the cue; each page
 * then works a control from there.
 */
#include "support/match_driver.h"
#include "table/controls/line_dash_dot_sprs.h"
#include "table/controls/siding.h"
#include "table/controls/swipe_tutorial.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"
#include "workbench/lab.h"

namespace {

/// A turn with ball in hand, lined up for a cut. The driver lasts as long as the world, because it holds the room.
void LineUpACut(Harness& game, CallPockets callPocket = CallPockets::None) {
    game.StartPlayer();
    MatchDriver& match = World::Provide(std::make_shared<MatchDriver>(game));
    match.Start(GameType::Standard, callPocket);
    // The break is skipped before the balls are laid, so that the layout below is the one to be
    // played.
    match.SkipBreak();
    match.TakeToasts();
    match.Lay({{0, {-8.5f, -0.8f}}, {3, {-4.6f, 0.9f}}, {8, {-6, -1.4f}}, {11, {-10.5f, 1.2f}}});
    PoolCue::Instance().SetLocalCueAngle(68.9f);
}

}  // namespace

GALLERY(ControlsPull) {
    LineUpACut(game);
    const QVector2D grip = PoolGame::Instance().fireSlider->ScreenPosition();
    game.Press(grip);
    // Dragged by 210 and never released, so the slider stays pulled and no shot is let go.
    game.MoveTo(grip - QVector2D(0, 210));
}

GALLERY(ControlsSpin) {
    LineUpACut(game);
    game.Tap("spin");
    game.Wait(0.5f);
    game.Tap(Harness::CentreOf(game.Find("spinPad")) + QVector2D(50, -60));
    game.Tap(game.Find<Siding>()->masseCue->ScreenPosition() + QVector2D(150, 105));
}

GALLERY(ControlsCallPocket) {
    LineUpACut(game, CallPockets::AllShots);
    // Replaces the 68.9 set by LineUpACut.
    PoolCue::Instance().SetLocalCueAngle(103);
}

GALLERY(ControlsHints) {
    LineUpACut(game);
    Pools& table = Pools::Instance();
    // Tells the ball-in-hand control that a shot was fired, though none is, while the cue ball
    // stays where it was laid.
    PoolGame::Instance().ballInHand->OnFireBall();
    PoolGame::Instance().fireSlider->OnTutorial(true);
    PoolCue::Instance().SetLocalCueAngle(80);
    World::Instantiate<LineDashDotSprs>(LineDashDotSprs::kPath, table.otherObjects)
        ->MakeLine(table.CueBall()->Position(), table.GetBall(3)->Position());
    auto* swipe = World::Instantiate<SwipeTutorial>(SwipeTutorial::kPath, table.otherObjects);
    swipe->SetPosition(table.CueBall()->Position());
    swipe->Show(true);
}
