/*
 * Begins a turn as PoolPlayer does, then shows the shot controls and sets the operate area to
 * IDLE.
 */
#include "match/players/solo_player.h"

#include "table/scene/pool_game.h"

void SoloPlayer::BeginTurn(int turnIndex, float time, float totalTime) {
    PoolPlayer::BeginTurn(turnIndex, time, totalTime);
    PoolGame::Instance().ShowControl(true);
    PoolGame::Instance().cueOperateArea->ChangeOperationType(GlobalState::IDLE);
}
