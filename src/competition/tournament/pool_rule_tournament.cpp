/*
 * Hands the end of a tournament match to the tournament manager, which decides what follows, and
 * shows the current round's name in the HUD. Leaving counts as a win for the bot's seat unless the
 * match is already ending.
 */
#include "competition/tournament/pool_rule_tournament.h"

#include "competition/tournament/tournament_manager_v2.h"
#include "player_data/statistics/user_statistics.h"
#include "shop/ads/ads_manager.h"

void PoolRuleTournament::WinGame(int playerIndex) {
    AdsManager::Instance().HideBanner();
    TournamentManagerV2::Instance().EndMatchMain(playerModels().at(playerIndex), timePlaying);
    UserStatistics::Instance().EndMatchAI(playerIndex == kUserSeat);
    HidePopup();
}

void PoolRuleTournament::OnLeaveGame() {
    // The last shot may have decided the match while the question was open.
    if (gameState != GameState::ENDING) FinishMatch(kBotSeat);
}

void TopMenuTournament::ParseData() {
    txtMatch->SetText(TournamentManagerV2::Instance().GetNameCurrentFraction());
}
