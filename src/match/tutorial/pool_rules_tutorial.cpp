/*
 * Runs a lesson of one shot. StartGame lays out the cue ball and one target ball from an asset,
 * and the start dialog leads to TurnBegin. RotateCue then offers the fire control while the aim is
 * inside a narrow window. PottedBall records success in isPottedBall_ and offers the first room;
 * CheckResultAndChangeTurn reads that flag after the shot and offers the lesson again if it is
 * unset.
 */
#include "match/tutorial/pool_rules_tutorial.h"

#include "match/entry/join_game_helper.h"
#include "match/tutorial/top_menu_tutorial.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_categories.h"
#include "shell/core/loader_utility.h"
#include "shell/dialogs/message_box.h"
#include "table/balls/white_ball.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

// The aim counts from 73.9 up to but not including 74.6, as RotateCue compares them.
constexpr float kLeastYaw = 73.9f;
constexpr float kMostYaw = 74.6f;

QString LessonText(const QString& key) {
    return LanguageManager::GetString(key, LanguageCategory::Tutorial);
}

QString CommonText(const QString& key) {
    return LanguageManager::GetString(key, LanguageCategory::Commons);
}

// Can be null when the top menu is not the lesson's, so the callers test it.
TopMenuTutorial* LessonHud() {
    return PoolGame::Instance().GetTopMenu<TopMenuTutorial>();
}

}  // namespace

void PoolRulesTutorial::JoinGame() {
    PoolRule::JoinGame();
    // One seat is enough to start, as the lesson has no opponent.
    MIN_PLAYER_CAN_START = 1;
}

void PoolRulesTutorial::StartGame() {
    PoolRule::StartGame();
    SetState(GlobalState::DRAG_WHITEBALL);
    Pools::Instance().DisableStandardBalls();
    const auto layout = LoaderUtility::GetAsset<TutorialData>("Games/Pools/Tutorials/1-1");
    // Without the layout there is no ball to pot, so neither the dialog nor the turn follows.
    if (!layout) return;

    if (!layout->BallDatas.empty()) CreateTutorialBall(layout->BallDatas.front());
    if (TopMenuTutorial* hud = LessonHud()) hud->InstructionDragCue();
    WhiteBall* cueBall = Pools::Instance().CueBall();
    // Moves the cue ball to the layout's spot and keeps the way it is turned.
    cueBall->ResetState(layout->CueballData.Position, cueBall->Orientation());
    // The turn begins from this dialog's event and not from StartGame, so the player can read the
    // text first.
    MessageBox::Instance()
        .ShowMessageBox(LessonText("TUTORIAL_TITLE"), LessonText("TUTORIAL_STARTTUTO"))
        .SetEvent({this, &PoolRulesTutorial::TurnBegin})
        .SetButtonOk(CommonText("TITLE_START"));
}

void PoolRulesTutorial::CreateTutorialBall(const LevelData::BallData& data) {
    PoolBall* ball = Pools::Instance().AddCustomBall(data.Type, data.ID, data.Position);
    // A ball that could not be made is left out of allBalls, which therefore gets no null entry
    // from here.
    if (!ball) return;
    ball->OpenFocus();
    allBalls.push_back(ball);
}

void PoolRulesTutorial::TurnBegin() {
    PoolRule::TurnBegin();
    CurrentPlayer()->BeginTurn(++turn, 0, 1000);
    ResetTurn();
}

void PoolRulesTutorial::RotateCue(float angle) {
    // The base turns the cue first, so the angle read below is the new one.
    PoolRule::RotateCue(angle);
    TopMenuTutorial* hud = LessonHud();
    if (!hud) return;
    // The exchange returns false on the first call alone, so the HUD is told of the drag once.
    if (!std::exchange(isDrag_, true)) hud->DragCue();

    const float yaw = PoolCue::Instance().LocalCueAngle();
    const bool onTarget = yaw >= kLeastYaw && yaw < kMostYaw;
    // At a yaw of 74.2 the control appears with the text about the shot; at 75 it goes and the
    // two-line aiming text returns.
    PoolGame::Instance().ShowControl(onTarget);
    PoolGame::Instance().fireSlider->OnTutorial(onTarget);
    hud->SetDesctiption(onTarget ? LessonText("TUTORIAL_DRAGANDDROP")
                                 : LessonText("TUTORIAL_AIM") + '\n' + LessonText("TUTORIAL_MOVECUE"));
}

void PoolRulesTutorial::OnFireBall() {
    PoolRule::OnFireBall();
    if (TopMenuTutorial* hud = LessonHud()) hud->Clear();
    PoolGame::Instance().fireSlider->OnTutorial(false);
}

void PoolRulesTutorial::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    PoolRule::PottedBall(ball, pocket);
    // The cue ball dropping is no success, and it does not undo one: the flag is left as it was.
    if (ball->ballType == BallType::WHITE) return;
    isPottedBall_ = true;
    MessageBox::Instance()
        .ShowMessageBox(CommonText("TITLE_CONGRAT_FULL"), LessonText("TUTORIAL_ENDTUTO"))
        .SetEvent({this, [] { JoinFirstRoom(); }})
        .SetButtonOk(CommonText("TITLE_PLAYNOW"));
}

// Settles the fee before joining. If no room has the ID 0, neither step is taken.
void PoolRulesTutorial::JoinFirstRoom() {
    const GameRoomConfig* room = GameRoomConfigs::Instance().GetRoomConfigById(0);
    if (!room) return;
    UserProfile::Instance().UserBooster(LogSink::JoinGame, BoosterType::COIN, room->fee);
    JoinGameHelper::Instance().JoinGame(*room);
}

Routine PoolRulesTutorial::CheckResultAndChangeTurn(float time) {
    co_await Seconds(time);
    SetState(GlobalState::GAMEOVER);
    // Read after the wait, so a ball that drops during it still counts. The state is GAMEOVER in
    // both cases.
    if (isPottedBall_) co_return;
    Log::Error("CHUWA COMPLETE TUTORIAL");
    MessageBox::Instance()
        .ShowMessageBox("Oh No", "Play Again!")
        .SetEvent({&JoinGameHelper::Instance(), &JoinGameHelper::JoinTutorial})
        .SetButtonOk(CommonText("TITLE_PLAYNOW"));
}
