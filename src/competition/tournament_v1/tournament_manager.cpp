/*
 * Plays out the tournament bracket, from the draw to the prize. JoinTour draws the pairs, waits
 * out a search, takes the fee and opens the bracket, whose countdown leads to JoinMainMatch. The
 * caller then reports the winner to EndMatchMain, which moves them on and shows the result; from
 * there ShowBracketEndmatch brings the bracket back and settles the bots' matches of that round.
 * playingTourPair_ holds each result as soon as it is decided, while the dialog may reveal it
 * later.
 */
#include "competition/tournament_v1/tournament_manager.h"

#include "competition/tournament/find_tour_dialog.h"
#include "competition/tournament/tournament_stakes.h"
#include "competition/tournament/win_match_dialog.h"
#include "competition/tournament_v1/tournament_bracket_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "shell/core/game_manager.h"
#include "shell/core/invoker.h"

namespace {

constexpr int kFeesInPrize = 8;
constexpr float kShortestWaitForPlayers = 3;
constexpr float kLongestWaitForPlayers = 5;
/// Seconds from the bracket's return until a result between bots is shown; below 0 it is shown at once.
constexpr float kEarliestBotResult = -5;
constexpr float kLatestBotResult = 7;

}  // namespace

void TournamentManager::JoinTour(qint64 fee, const PlayerModel& main, int numbot, Callback<> callbackJoingame) {
    RandomPair(main, numbot);
    mainRank_ = TourPairFraction::QUATER_FINAL;
    // A fee of 100 makes a prize of 800; the fee of 0 from JoinTourLite makes none.
    reward_ = fee * kFeesInPrize;
    // An empty callback keeps the one from an earlier call.
    if (callbackJoingame) callbackJoingame_ = std::move(callbackJoingame);

    const auto begin = [this, fee] {
        GameManager::Instance().CloseDialog<FindTourDialog>();
        // The fee is due only once the search is over; if it is not paid, no bracket opens.
        if (!PayTournamentFee(fee)) return;
        UserStatistics::Instance().PlayTournament();
        ShowBracket();
    };
    FindTourDialog::Search(Random::Main().Range(kShortestWaitForPlayers, kLongestWaitForPlayers), {this, begin});
}

void TournamentManager::RandomPair(const PlayerModel& main, int numbot) {
    playingTourPair_.clear();
    for (int index = 0; index < MatchesInRound(TourPairFraction::QUATER_FINAL); ++index) {
        TourPair pair{TourPairFraction::QUATER_FINAL, index};
        if (index == 0) pair.JoinPair(main);
        // The count of bots runs on across the pairs: of seven, one sits opposite the user and the
        // other six fill the next three pairs.
        for (; numbot > 0 && pair.status != TourPairStatus::STARTING; --numbot)
            pair.JoinPair(GameUtils::GetRandomUser());
        playingTourPair_[pair.PairID()] = pair;
    }
}

void TournamentManager::EndMatchMain(const PlayerModel& winner) {
    TourPair* pair = GetMainPair();
    if (!pair) return Log::Error("The user has no match in the tournament");
    const bool mainWin = !winner.isbot;
    // std::map keeps its entries in place on insertion, so `pair` stays usable after the next
    // round's pair is added.
    const TourPair* next = PairEndMatch(*pair, winner);
    const GameRoomConfig* room = JoinGameHelper::Instance().GameConfig();
    if (mainWin && next) mainRank_ = next->fraction;
    if (mainWin && !next) AwardTournament(reward_, room);

    const Callback<> showBracket{this,
                                 [this, played = pair->fraction, mainWin] { ShowBracketEndmatch(played, mainWin); }};
    if (auto* result = GameManager::Instance().OnShowDialog<WinMatchDialog>()) {
        const TourPairFraction nextRound = mainWin ? RoundAfter(pair->fraction) : pair->fraction;
        result->ParseData(nextRound, pair->players, winner.id, reward_, room ? room->expGift : 0, showBracket);
    }
}

TourPair* TournamentManager::GetMainPair() {
    for (auto& [id, pair] : playingTourPair_) {
        if (pair.HoldsUser() && pair.status != TourPairStatus::MATCHEND) return &pair;
    }
    return nullptr;
}

TourPair* TournamentManager::PairEndMatch(TourPair& pair, const PlayerModel& winner) {
    pair.status = TourPairStatus::MATCHEND;
    pair.idWinner = winner.id;
    if (pair.fraction == TourPairFraction::FINAL) return nullptr;

    // Neighbours meet in the next round: pairs 2 and 3 both lead to pair 1.
    const TourPair empty{RoundAfter(pair.fraction), pair.indexPair / 2};
    // The first winner creates the pair; the second finds it and completes it.
    TourPair& next = playingTourPair_.try_emplace(empty.PairID(), empty).first->second;
    next.JoinPair(winner);
    return &next;
}

TourPair* TournamentManager::GetRandBotPair() {
    std::vector<TourPair*> underWay;
    for (auto& [id, pair] : playingTourPair_) {
        if (pair.status == TourPairStatus::Playing && !pair.HoldsUser()) underWay.push_back(&pair);
    }
    return GameUtils::GetRandom(underWay);
}

void TournamentManager::EndMatchBot(TournamentBracketDialog* dialog) {
    TourPair* pair = GetRandBotPair();
    if (!pair) return;
    const PlayerModel winner = GameUtils::GetRandom(pair->players);
    const TourPair* next = PairEndMatch(*pair, winner);
    if (!next) return;

    // Holds copies, because the map may move on before a delayed result is shown.
    const auto showResult = [dialog, ended = *pair, next = *next, winner] {
        dialog->PairEndMatch(ended);
        dialog->JoinPair(next, winner);
    };
    const float delay = Random::Main().Range(kEarliestBotResult, kLatestBotResult);
    // A draw of -2 shows the result now, a draw of 4 after four seconds.
    if (delay <= 0)
        showResult();
    else
        Invoker::Invoke({dialog, showResult}, delay);
}

void TournamentManager::ShowBracketEndmatch(TourPairFraction played, bool mainWin) {
    GameManager::Instance().CloseDialog<WinMatchDialog>();
    TournamentBracketDialog* dialog = ShowBracket();
    if (!dialog) return;
    // The bracket is drawn before these matches are decided, so their cells show them as under way
    // until each result is revealed.
    for (int others = MatchesInRound(played) - 1; others > 0; --others) EndMatchBot(dialog);
    if (!mainWin) dialog->LoseTour();
}

TournamentBracketDialog* TournamentManager::ShowBracket() {
    auto* dialog = GameManager::Instance().OnShowDialog<TournamentBracketDialog>();
    if (dialog) dialog->ParseData(playingTourPair_, reward_, {this, &TournamentManager::JoinMainMatch});
    return dialog;
}

void TournamentManager::JoinMainMatch() {
    for (auto& [id, pair] : playingTourPair_) {
        // The bots' pairs start along with the user's, since GetRandBotPair picks only from pairs
        // under way.
        if (pair.status == TourPairStatus::STARTING) pair.status = TourPairStatus::Playing;
    }
    callbackJoingame_();
}
