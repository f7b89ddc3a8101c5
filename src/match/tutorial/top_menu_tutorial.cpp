/*
 * Swings the cue by moving a hand: each tween step places `panelHand` and turns the cue toward its
 * screen position, until `DragCue` ends the loop and fixes the angle.
 */
#include "match/tutorial/top_menu_tutorial.h"

#include <QtMath>

#include "match/rules/match_types.h"
#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "table/balls/white_ball.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

void TutorialPlayer::BeginTurn(int turnIndex, float time, float totalTime) {
    // The base turn runs first, so that the hiding and idling below have the last word.
    PoolPlayer::BeginTurn(turnIndex, time, totalTime);
    PoolGame::Instance().ShowControl(false);
    PoolGame::Instance().cueOperateArea->ChangeOperationType(GlobalState::IDLE);
}

void TopMenuTutorial::InstructionDragCue() {
    panelHand->SetActive(true);
    SetDesctiption(LanguageManager::GetString("TUTORIAL_DRAGFINGER", LanguageCategory::Tutorial));
    const auto moveHand = [this](float y) {
        panelHand->SetLocalPosition({210, y});
        MoveCueToPoint(panelHand->ScreenPosition());
    };
    Tween::Value(panelHand, -120, 0, 1.5f, moveHand)
        .Ease(QEasingCurve::Linear)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void TopMenuTutorial::DragCue() {
    // The tween loops forever; left alive, its next step would turn the cue away from the angle
    // set below.
    Tween::Kill(panelHand);
    PoolCue::Instance().SetLocalCueAngle(90);
    Clear();
}

void TopMenuTutorial::MoveCueToPoint(QVector2D point) {
    const QVector2D way = point - Pools::Instance().CueBall()->GetScreenPosition();
    // With x given first, 0 degrees lies along +y and 90 along +x: a way of (10, 0) gives 90. A
    // zero way has no direction and leaves the cue as it is.
    if (!way.isNull()) PoolCue::Instance().SetLocalCueAngle(qRadiansToDegrees(std::atan2(way.x(), way.y())));
}
