#include "match/rules/pool_rule_friend.h"

#include "match/entry/join_game_helper.h"
#include "match/hud/game_result_vs_friend_dialog.h"
#include "match/players/pool_player.h"
#include "match/rules/match_series.h"
#include "shell/core/game_manager.h"
#include "shop/ads/ads_manager.h"

int PoolRuleFriend::GetFirstPlayer() const {
    return MatchSeries::Instance().LastWinGame().value_or(0);
}

void PoolRuleFriend::ChangeCue(const CueStats& cueStats) {
    for (PoolPlayer* seat : players) seat->ChangeCue(cueStats, true);
}

// Both look at the same screen, where two banners would cover each other.
void PoolRuleFriend::SetTargetBall() {
    AssignGroups(true, false);
}

// The two may have a dialog open at the end; it stays, with the result over it.
void PoolRuleFriend::WinGame(int playerIndex) {
    AdsManager::Instance().HideBanner();
    PoolRuleVersus::WinGame(playerIndex);
    if (auto* result = GameManager::Instance().OnShowDialog<GameResultVsFriendDialog>()) {
        result->ParseData(*players[0]->Info(), *players[1]->Info(), playerIndex,
                          {&JoinGameHelper::Instance(), &JoinGameHelper::VsFriend});
    }
}

void PoolRuleFriend::LeaveGame() {
    ConfirmLeave({this, &PoolRuleFriend::OnLeaveGame});
}

void PoolRuleFriend::OnLeaveGame() {
    ClearScore();
    AdsManager::Instance().HideBanner();
    PoolRule::LeaveGame();
}
