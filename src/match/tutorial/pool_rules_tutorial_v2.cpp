/*
 * Teaches aiming and shooting on a table with a cue ball and one blue ball. Closing the title
 * leads to the drag card, and that one to OnStartRequireDragCue, which places the balls and the
 * hints. RotateCue shows or hides hints and controls as the aim enters or leaves its window. A
 * potted blue ball sets isPottedBlue_ and opens the way to the first match; any other end of the
 * shot reaches OnPlayerFailTutorial, which sets up the same shot again.
 */
#include "match/tutorial/pool_rules_tutorial_v2.h"

#include "cues/collection/cue_manager.h"
#include "match/entry/join_game_helper.h"
#include "match/players/pool_player.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "player_data/language/language_manager.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "shell/core/game_manager.h"
#include "shell/core/invoker.h"
#include "shell/dialogs/message_box.h"
#include "table/balls/white_ball.h"
#include "table/controls/line_dash_dot_sprs.h"
#include "table/controls/siding.h"
#include "table/controls/swipe_tutorial.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr QVector3D kCueBallSpot{-7.7f, PoolBall::MaxYAxis, 0};
constexpr QVector3D kBlueBallSpot{-3.07f, PoolBall::MaxYAxis, 2.07f};
constexpr QVector3D kHintStart{-7.7f, -2, 0};
// The hint starts at the cue ball's x and z and stops about 0.28 short of the blue ball's centre:
// 0.215 in x and 0.185 in z.
constexpr QVector3D kHintEnd{-3.285f, -2, 1.885f};
// Nearly the direction of the hint line, which runs 4.415 in x and 1.885 in z: atan(4.415 / 1.885)
// is about 66.9 degrees. Move the spots and this has to follow.
constexpr float kPerfectYaw = 66.85f;

}  // namespace

void PoolRulesTutorialV2::JoinGame() {
    Pools& table = Pools::Instance();
    table.DisableStandardBalls();
    table.InitBall();
    table.CallPocket(PocketIndexes::None);
    MIN_PLAYER_CAN_START = 1;

    PoolGame::Instance().buttonCues->SetActive(false);
    // Takes away the cue button and these controls, so that aim and force are what is left to
    // learn.
    for (Siding* spin : FindAll<Siding>(World::Current().Canvas())) spin->SetActive(false);
    if (auto* title = TutorialContentDialog::Say("TUTORIALV2_TITLE", {-100, -60}))
        title->SetNeedTap(false, {this, &PoolRulesTutorialV2::OnStartRequireDragBall});
}

// Also used by OnPlayerFailTutorial for another try, so it must not place balls or open the
// lesson's cards.
void PoolRulesTutorialV2::StartGame() {
    TurnBegin();
    CurrentPlayer()->NextTurnBegin();
}

void PoolRulesTutorialV2::TurnBegin() {
    PoolRule::TurnBegin();
    // Holds play back. Whoever begins a turn must set IDLE afterwards, as OnPlayerFailTutorial
    // does.
    SetState(GlobalState::NONE);
    turn = 2;  // no shot here is a break
    CueAndGuidelines::Instance().ShowLine(false);
    PoolGame::Instance().cueOperateArea->ChangeOperationType(GlobalState::IDLE);
    PoolGame::Instance().ShowMiniControl(false);
}

void PoolRulesTutorialV2::OnStartRequireDragBall() {
    // The title goes as its close button would take it, with the click.
    if (auto* title = GameManager::Instance().FindDialog<TutorialContentDialog>()) title->ClickCloseDialog();
    TutorialActionDialog::Open(TutorialActionDialog::kDragCuePath, {this, &PoolRulesTutorialV2::OnStartRequireDragCue});
}

void PoolRulesTutorialV2::OnStartRequireDragCue() {
    SetState(GlobalState::IDLE);
    gameState = GameState::PLAYING;
    WhiteBall* cueBall = Pools::Instance().CueBall();
    cueBall->ResetState(kCueBallSpot, cueBall->Orientation());
    CurrentPlayer()->ChangeCue(CueManager::Instance().CurrentCueStats(), true);
    PoolCue::Instance().Show();
    // The fire control stays hidden until RotateCue finds the aim inside the window.
    PoolGame::Instance().ShowControl(false);

    if (!CreateProps()) {
        MessageBox::Instance().ShowMessageBox(
            "Error",
            "Exception found on require dragging cue, please contact the game developer and restart the game.");
        return;
    }
    // Filled after the props are known to exist. RotateCue ignores drags while this list is empty,
    // and later uses the line and the hand without testing them.
    allBalls = {cueBall, ballTarget_};
    ballTarget_->OpenFocus();
    tutLine_->MakeLine(kHintStart, kHintEnd);
    swipeTut_->SetPosition(kHintStart);
    ShowAimHints(true);
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_TUTDRAGCUE);
}

bool PoolRulesTutorialV2::CreateProps() {
    Pools& table = Pools::Instance();
    ballTarget_ = table.AddCustomBall(BallType::BLUECUSTOM, 1, kBlueBallSpot);
    tutLine_ = World::Instantiate<LineDashDotSprs>(LineDashDotSprs::kPath, table.otherObjects);
    swipeTut_ = World::Instantiate<SwipeTutorial>(SwipeTutorial::kPath, table.otherObjects);
    // True when all three exist; the caller stops the lesson if one of them is missing.
    return ballTarget_ && tutLine_ && swipeTut_;
}

// Switches the line, the hand and the text together. CreateProps must have succeeded, since the
// pointers are used directly.
void PoolRulesTutorialV2::ShowAimHints(bool isShown) {
    if (isShown) {
        tutLine_->FadeIn();
        swipeTut_->Show(true);
        TutorialContentDialog::Say("TUTORIALV2_STEP_SWIPEWHITE", {0, -210});
    } else {
        tutLine_->FadeOut();
        swipeTut_->Hide();
        TutorialContentDialog::Dismiss();
    }
}

void PoolRulesTutorialV2::RotateCue(float angle) {
    if (allBalls.empty()) return;
    PoolRule::RotateCue(angle);
    PoolGame& game = PoolGame::Instance();
    const float yaw = PoolCue::Instance().LocalCueAngle();
    const bool onTarget = yaw >= ANGLE_LOWER && yaw < ANGLE_UPPER;
    game.ShowControl(onTarget);
    game.fireSlider->OnTutorial(onTarget);

    // The first time the aim is right, the force card opens, the drag ends and the cue snaps to
    // the ideal angle. Ending the drag comes first, so that the finger does not pull the cue off
    // again. The flag stays set, so later hits on the window, on another try too, leave the angle
    // to the player.
    if (onTarget && !std::exchange(isShowedForceCue_, true)) {
        TutorialActionDialog::Open(TutorialActionDialog::kForceCuePath);
        game.cueOperateArea->CancelDrag();
        PoolCue::Instance().SetLocalCueAngle(kPerfectYaw);
    }
    // Acts when the aim crosses the edge of the window and not on each drag step: from off to on
    // hides the hints once, and staying on does nothing.
    if (std::exchange(isValidAngle_, onTarget) != onTarget) ShowAimHints(!onTarget);
}

void PoolRulesTutorialV2::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    PoolRule::PottedBall(ball, pocket);
    if (ball != ballTarget_) {
        // Cleared so that the potted cue ball does not carry over into the next try.
        isWhiteBallPotted = false;
        // The delay leaves room for the blue ball to drop just after: isPottedBlue_ is tested when
        // the call runs, not now.
        return Invoker::Invoke({this, &PoolRulesTutorialV2::OnPlayerFailTutorial}, 0.1f);
    }
    isPottedBlue_ = true;
    // The phase moves on with the pot itself and does not wait for the dialog's button.
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_MATCH_DUE);
    MessageBox::Instance()
        .ShowMessageBox(LanguageManager::GetString("TITLE_CONGRAT_FULL", LanguageCategory::Commons),
                        LanguageManager::GetString("TUTORIALV2_STEP_ENDTUT", LanguageCategory::Tutorial))
        .SetEvent({&JoinGameHelper::Instance(), &JoinGameHelper::JoinFirstGame})
        .SetButtonOk(LanguageManager::GetString("TITLE_CONTINUE", LanguageCategory::Commons));
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_TUTPOTTEDBALL);
}

Routine PoolRulesTutorialV2::CheckResultAndChangeTurn(float time) {
    co_await Seconds(time);
    // After a success this state stays, because the call below returns at once; after a failure
    // that call sets IDLE again.
    SetState(GlobalState::GAMEOVER);
    OnPlayerFailTutorial();
}

void PoolRulesTutorialV2::OnPlayerFailTutorial() {
    if (isPottedBlue_) return;
    TutorialContentDialog::Say("TUTORIALV2_STEP_POTBLUEFAIL", {-100, -210});
    WhiteBall* cueBall = Pools::Instance().CueBall();
    cueBall->Reset();
    // Follows Reset, so that the lesson's spot is the last position the cue ball is given.
    cueBall->ResetState(kCueBallSpot, cueBall->Orientation());
    ballTarget_->ResetState(kBlueBallSpot, ballTarget_->Orientation());

    StartGame();
    // Must come after StartGame, whose TurnBegin leaves the state at NONE.
    SetState(GlobalState::IDLE);
    PoolCue::Instance().Show();
    // The control is back at once, without waiting for RotateCue to judge the aim.
    PoolGame::Instance().ShowControl(true);
}
