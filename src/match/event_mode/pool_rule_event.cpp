/*
 * Runs the solo turn loop on top of PoolRule. StartGame opens the first turn; after a shot,
 * CheckResultAndChangeTurn settles the lives, informs the HUD, and either ends the game or calls
 * TurnBegin again.
 */
#include "match/event_mode/pool_rule_event.h"

#include "match/event_mode/top_menu_event.h"
#include "progression/event_mode/event_mode_rule_dialog.h"
#include "shell/core/game_manager.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

TopMenuEvent& EventHud() {
    return *PoolGame::Instance().GetTopMenu<TopMenuEvent>();
}

}  // namespace

void PoolRuleEvent::StartGame() {
    PoolRule::StartGame();
    isHandleWhiteball = true;
    EventHud().StartGame(cueBreak_);
    GameManager::Instance().OnShowDialog<EventModeRuleDialog>();
    TurnBegin();
}

void PoolRuleEvent::TurnBegin() {
    PoolRule::TurnBegin();
    if (firstRound()) OnWhiteBallInPotter();
    if (isHandleWhiteball) {
        SetState(GlobalState::DRAG_WHITEBALL);
        CurrentPlayer()->BallInHand();
    }
    CurrentPlayer()->BeginTurn(turn, 0, 0);
    ResetTurn();
}

void PoolRuleEvent::ResetTurn() {
    if (firstRound())
        PoolCue::Instance().ResetCueAngle(Pools::Instance().black8Origin->Position(), 0, kPreAimTime);
    else
        PoolRule::ResetTurn();
}

void PoolRuleEvent::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    PoolRule::PottedBall(ball, pocket);
    // A potted cue ball adds nothing to the combo.
    if (ball->ballType != BallType::WHITE) CurrentPlayer()->AddCombo();
}

Routine PoolRuleEvent::CheckResultAndChangeTurn(float time) {
    co_await Seconds(time);
    // Set before TurnBegin, which reads it to decide whether the player may place the cue ball.
    isHandleWhiteball = isWhiteBallPotted;
    // One shot costs at most one life, even if the cue ball drops and nothing else does. A first
    // round without a pot is free, but potting the cue ball in it still costs a life.
    if (isWhiteBallPotted || (ballPootedThisRound.empty() && !firstRound())) --cueBreak_;
    RecordPottedBalls();
    EventHud().UpdateTurn(cueBreak_, int(ballPotteds.size()));
    if (CheckGameOver()) {
        EndGame();
        SetState(GlobalState::GAMEOVER);
    } else {
        TurnBegin();
    }
}

std::optional<int> PoolRuleEvent::CheckGameOver() {
    const bool isOver = cueBreak_ <= 0 || std::ssize(ballPotteds) >= EventModePrizeConfigs::kMaxPoints;
    // The player's index marks the end of the run, won or lost alike. Being an optional, it counts
    // as true even for index 0.
    return isOver ? std::optional(currentPlayerIndex) : std::nullopt;
}
