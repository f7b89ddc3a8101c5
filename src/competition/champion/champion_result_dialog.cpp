/*
 * Opens the full results with the podium's own record and page, and loads their rank list by the
 * record's event id.
 */
#include "competition/champion/champion_result_dialog.h"

#include "shell/core/game_manager.h"

void ChampionResultDialog::ClickAllResult() {
    if (auto* all = GameManager::Instance().OnShowDialog<ChampionFullResultsDialog>()) all->ParseData(dt, leaderboards);
    OnCloseDialog();
}

void ChampionFullResultsDialog::ParseData(const UserEventData& record, const LeaderboardResponse& page) {
    ChampionResultDialog::ParseData(record, page);
    leaderboard->ParseData(record.eventid);
}
