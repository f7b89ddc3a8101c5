/*
 * Copies a finished run into the labels of the result dialog and handles its two buttons.
 */
#include "match/quick_fire/game_result_quick_fire.h"

#include "match/entry/join_game_helper.h"
#include "platform/engine/text.h"
#include "table/scene/pool_game.h"

void GameResultQuickFire::SetData(const QuickFirePlayer::PlayerData& run) {
    m_ShotCount->SetText(ToText(run.ShotCount));
    m_PottedCount->SetText(ToText(run.PottedCount));
    // Truncates instead of rounding: a rate of 0.678 shows as 67%.
    m_Accuracy->SetText(Format("{0}%", int(run.HitRate() * 100)));
    m_Combo->SetText(ToText(run.combo));
    m_PlayTime->SetText(Format("{0}s", int(run.PlayTime)));
    m_Score->SetText(ToText(run.Score));
    m_HighScore->SetText(ToText(run.HighScore));
    m_Round->SetText(ToText(run.MaxRank));
}

void GameResultQuickFire::ClickPlayAgain() {
    // Enters quick fire again through the join helper instead of resetting the finished table.
    JoinGameHelper::Instance().QuickFire();
}

void GameResultQuickFire::ClickMainMenu() {
    PoolGame::Instance().LeaveGame();
}
