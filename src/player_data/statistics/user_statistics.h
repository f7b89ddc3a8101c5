#pragma once

#include "platform/storage/record.h"

namespace Quindle {
struct UserStatistics;
}

/// The counts of someone's matches against bots and of their tournaments. The operations that count are for the
/// player's own record: they save and report.
class UserStatistics {
public:
    UserStatistics() = default;
    UserStatistics(int gamesPlayed, int gamesWon, int toursPlayed, int toursWon, int bestStreak, int streak, int balls,
                   int bestCombo);
    RECORD(totalGamePlayed, totalGameWon, tournamentPlayed, tournamentWon, maxWonStreak, currentWonStreak, ballPotted,
           maxCombo)

    static UserStatistics& Instance();

    int TotalGamePlayed() const { return totalGamePlayed; }
    int TotalGameWon() const { return totalGameWon; }
    int TournamentPlayed() const { return tournamentPlayed; }
    int TournamentWon() const { return tournamentWon; }
    int MaxWonStreak() const { return maxWonStreak; }
    int CurrentWonStreak() const { return currentWonStreak; }
    int BallPottedCount() const { return ballPotted; }
    int MaxCombo() const { return maxCombo; }

    /// A cautious figure for the bot and the rating prompt: a few early wins do not make an expert.
    float WonPercentageForGame() const;
    float WonPercentageReal() const;
    float TournamentWonPercentage() const;

    void PlayGame();
    void EndMatchAI(bool isWon);
    void PlayTournament();
    void EndTournament(bool isWon);
    void BallPotted();
    void GainCombo(int combo);
    void ParseOldData(const Quindle::UserStatistics& oldData);

private:
    // Named as their saved keys.
    int totalGamePlayed = 0;
    int totalGameWon = 0;
    int tournamentPlayed = 0;
    int tournamentWon = 0;
    int maxWonStreak = 0;
    int currentWonStreak = 0;
    int ballPotted = 0;
    int maxCombo = 0;
};
