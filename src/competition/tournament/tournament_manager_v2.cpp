/*
 * Carries one run from the search to the prize. JoinTour resets the state and seats the bracket,
 * the end of the search takes the fee and opens the bracket, and a match result comes back through
 * EndMatchMain, which records the winner, moves playerFraction_ on after a win and shows the
 * result. Unless the final was won, that dialog calls ShowBracketEndMatch to reopen the bracket.
 * The bracket dialog works on bracket_ and config_ by reference, so these stay members here.
 */
#include "competition/tournament/tournament_manager_v2.h"

#include "competition/leaderboard/leaderboard_manager.h"
#include "competition/tournament/find_tour_dialog.h"
#include "competition/tournament/tournament_bracket_dialog_v2.h"
#include "competition/tournament/tournament_stakes.h"
#include "competition/tournament/win_match_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/rooms/pool_rule_ai.h"
#include "progression/missions/mission_id.h"
#include "shell/core/game_manager.h"

namespace {

constexpr float kShortestSearch = 2;
constexpr float kLongestSearch = 4;

void LogRun(PassLevelStatus status, float timePlaying) {
    if (const JoinGameData* setup = JoinGameHelper::Instance().GameData()) {
        LogManager::LogLevel(setup->VostrelLevelId(), setup->VostrelLevelDifficulty(), int(timePlaying), status, {});
    }
}

}  // namespace

void TournamentManagerV2::JoinTour(const TournamentRoomConfig& config, const PlayerModel& main) {
    config_ = config;
    playerFraction_ = TourPairFraction::QUATER_FINAL;
    isMainWonLastMatch_ = false;
    bracket_.Seat(main);
    FindTourDialog::Search(Random::Main().Range(kShortestSearch, kLongestSearch),
                           {this, &TournamentManagerV2::ShowBracketFromMatchMaking});
}

void TournamentManagerV2::JoinTourLite(const PlayerModel& main) {
    JoinTour({}, main);
}

void TournamentManagerV2::ShowBracketFromMatchMaking() {
    // A fee that cannot be paid ends the run here, before mission progress and statistics count
    // it.
    if (!PayTournamentFee(config_.fee)) return GameManager::Instance().CloseDialog<FindTourDialog>();
    ReportProgress(MissionID::PLAY_TOURNAMENT);
    ShowBracket();
    UserStatistics::Instance().PlayTournament();
    JoinGameHelper::Instance().maxRoom = config_.logId;
}

void TournamentManagerV2::EndMatchMain(const PlayerModel& winnerModel, float timePlaying) {
    TournamentMatchModelV2* match = GetPlayerPairModel();
    // A second report of the same match stops here. After a loss or a won final the match is found
    // decided; after an earlier win the next round does not hold the user until the bracket is
    // shown, so there is no match to find.
    if (!match || match->status == TourPairStatus::MATCHEND) return;
    isMainWonLastMatch_ = !winnerModel.isbot;
    match->SetIndexWin(isMainWonLastMatch_ ? match->playerIndex : 1 - match->playerIndex);

    // A loss keeps the round, so NONE can only mean a won final. playerFraction_ is not set to
    // NONE, which is -1 and would index outside the rounds.
    const TourPairFraction nextRound = isMainWonLastMatch_ ? RoundAfter(playerFraction_) : playerFraction_;
    if (!isMainWonLastMatch_) {
        LogRun(PassLevelStatus::Fail, timePlaying);
    } else if (nextRound == TourPairFraction::NONE) {
        WinTournament();
        LogRun(PassLevelStatus::Pass, timePlaying);
    } else {
        playerFraction_ = nextRound;
    }

    if (auto* result = GameManager::Instance().OnShowDialog<WinMatchDialog>()) {
        result->ParseData(nextRound, match->ToListWithPlayerFirst(), winnerModel.id, config_.GetTotalPrize(),
                          config_.expGift, {this, &TournamentManagerV2::ShowBracketEndMatch});
    }
}

// Runs before the result dialog opens, so the prize does not depend on the dialog being shown.
void TournamentManagerV2::WinTournament() {
    const qint64 prize = PoolRuleAI::CoinsForPot(config_.GetTotalPrize());
    AwardTournament(prize, &config_);
    LeaderboardManager::Instance().UpdateLeaderboardWinCoin(prize);
    config_.DoChallenge();
}

void TournamentManagerV2::ShowBracketEndMatch() {
    GameManager::Instance().CloseDialog<WinMatchDialog>();
    TournamentBracketDialogV2* dialog = ShowBracket();
    if (dialog && !isMainWonLastMatch_) dialog->LostTour(playerFraction_);
}

TournamentBracketDialogV2* TournamentManagerV2::ShowBracket() {
    auto* dialog = GameManager::Instance().OnShowDialog<TournamentBracketDialogV2>();
    if (dialog) dialog->ParseData(bracket_, config_, playerFraction_);
    return dialog;
}

QString TournamentManagerV2::GetNameCurrentFraction() const {
    return TourRoundName(playerFraction_);
}

TournamentMatchModelV2* TournamentManagerV2::GetPlayerPairModel() {
    auto* match = GameUtils::FindBy(bracket_.Round(playerFraction_), &TournamentMatchModelV2::HoldsUser, true);
    if (!match) Log::Error("TournamentManagerV2 GetPlayerPairModel Error player match pair not found!");
    return match;
}
