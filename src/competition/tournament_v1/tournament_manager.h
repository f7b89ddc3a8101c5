#pragma once

#include "competition/tournament_v1/tour_pair.h"
#include "shell/core/mono_singleton.h"

class TournamentBracketDialog;

/// A knockout whose prize is all eight fees, and whose caller enters the matches and reports their ends.
///
/// The tournament rooms run on `TournamentManagerV2`; no screen starts this one.
class TournamentManager : public MonoSingleton<TournamentManager> {
public:
    /// `numbot` bots join `main`; a full draw takes seven. `callbackJoingame` enters each of the user's matches.
    void JoinTour(qint64 fee, const PlayerModel& main, int numbot, Callback<> callbackJoingame);
    void JoinTourLite(const PlayerModel& main, int numbot, Callback<> callbackJoingame) {
        JoinTour(0, main, numbot, std::move(callbackJoingame));
    }
    void EndMatchMain(const PlayerModel& winner);

    const TourPairs& PlayingTourPair() const { return playingTourPair_; }
    /// The user's undecided match; null when there is none.
    TourPair* GetMainPair();
    TourPairFraction MainRank() const { return mainRank_; }
    /// Such as "semi final".
    QString getStringMainRank() const { return TourPair::RoundId(mainRank_).replace('_', ' ').toLower(); }

private:
    void RandomPair(const PlayerModel& main, int numbot);
    /// Returns the pair that the winner moves to; null after the final.
    TourPair* PairEndMatch(TourPair& pair, const PlayerModel& winner);
    TourPair* GetRandBotPair();
    void EndMatchBot(TournamentBracketDialog* dialog);
    void ShowBracketEndmatch(TourPairFraction played, bool mainWin);
    TournamentBracketDialog* ShowBracket();
    void JoinMainMatch();

    TourPairs playingTourPair_;
    TourPairFraction mainRank_ = TourPairFraction::NONE;
    qint64 reward_ = 0;
    Callback<> callbackJoingame_;
};
