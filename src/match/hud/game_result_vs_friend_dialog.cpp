/*
 * Fills the result panel after a friendly match and handles its two ways out. ParseData must come
 * first: it sets the labels and seats and stores the rematch callback that ClickPlayAgain later
 * runs. ClickMainMenu drops the running score and loads the home scene.
 */
#include "match/hud/game_result_vs_friend_dialog.h"

#include "match/rules/match_series.h"
#include "match/rules/pool_rule.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_manager.h"
#include "table/scene/pool_game.h"

void GameResultVsFriendDialog::ParseData(const PlayerModel& first, const PlayerModel& second, int index,
                                         Callback<> rematch) {
    const MatchSeries& series = MatchSeries::Instance();
    // Any index other than 0 names the second player as winner.
    const PlayerModel& winner = index == 0 ? first : second;
    callbackRematch_ = std::move(rematch);
    firstPlayer->ParseData(first);
    secondPlayer->ParseData(second);
    SetWinnerSeat(index);
    // The score keeps seat order whoever won, so a first player with 1 win against 2 reads "1  -
    // 2".
    txtScore->SetPlainText(Format("{0}  -  {1}", series.Wins(first.id), series.Wins(second.id)));
    txtWin->SetPlainText(
        Format("{0} {1}", winner.nickname, LanguageManager::GetString("2PLAYER_WINROUDN", LanguageCategory::Games)));
}

void GameResultVsFriendDialog::ClickPlayAgain() {
    callbackRematch_.RunOnce();
}

void GameResultVsFriendDialog::ClickMainMenu() {
    // The series ends on the way home; a rematch leaves the score alone, so it goes on counting.
    if (PoolRule* rule = PoolGame::Rule()) rule->ClearScore();
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
}
