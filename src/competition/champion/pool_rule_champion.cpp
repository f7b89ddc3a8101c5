#include "competition/champion/pool_rule_champion.h"

#include "competition/champion/champion_manager.h"
#include "platform/engine/text.h"
#include "player_data/statistics/user_statistics.h"

void PoolRuleChampion::OnLeaveGame() {
    // The last shot may have decided the match while the question was open.
    if (gameState != GameState::ENDING) FinishMatch(kBotSeat);
}

void PoolRuleChampion::WinGame(int playerIndex) {
    const bool isWin = playerIndex == kUserSeat;
    ChampionManager::Instance().EndMatch(playerModels().at(kBotSeat), isWin);
    UserStatistics::Instance().EndMatchAI(isWin);
    HidePopup();
}

void TopMenuChampion::ParseData() {
    txtPoint->SetText(ToText(ChampionManager::GetCurrentPoint()));
}
