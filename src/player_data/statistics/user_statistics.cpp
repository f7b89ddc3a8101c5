/*
 * Counts matches, tournaments, streaks, potted balls and combos, and derives the win rates from
 * them. A match or tournament is counted as played when it starts and as won when it ends, so the
 * `Play` call has to come before its `End` call for the rates to be right. Matches are reported
 * through `UserBehaviorDatas`, tournaments directly to analytics.
 */
#include "player_data/statistics/user_statistics.h"

#include "player_data/legacy/legacy_records.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/statistics/counted_event.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "shell/utilities/game_utils.h"

namespace {

/// The cautious win percentage counts this many lost matches more than there were.
constexpr float kAssumedLosses = 3;

float Percentage(int won, float played) {
    // Without the check, 0 wins in 0 matches would give NaN, which a clamp does not remove.
    return played == 0 ? 0 : float(won) * 100 / played;
}

}  // namespace

UserStatistics::UserStatistics(int gamesPlayed, int gamesWon, int toursPlayed, int toursWon, int bestStreak, int streak,
                               int balls, int bestCombo)
    : totalGamePlayed(gamesPlayed),
      totalGameWon(gamesWon),
      tournamentPlayed(toursPlayed),
      tournamentWon(toursWon),
      maxWonStreak(bestStreak),
      currentWonStreak(streak),
      ballPotted(balls),
      maxCombo(bestCombo) {}

UserStatistics& UserStatistics::Instance() {
    return UserDatas::Instance().statistics;
}

float UserStatistics::WonPercentageForGame() const {
    // Two wins in two matches give 200 / 5 = 40 percent instead of 100. After 100 wins in 100
    // matches the figure is about 97, so the assumed losses matter less as matches add up.
    return std::clamp(Percentage(totalGameWon, float(totalGamePlayed) + kAssumedLosses), 0.0f, 100.0f);
}

float UserStatistics::WonPercentageReal() const {
    return std::clamp(Percentage(totalGameWon, float(totalGamePlayed)), 0.0f, 100.0f);
}

float UserStatistics::TournamentWonPercentage() const {
    return Percentage(tournamentWon, float(tournamentPlayed));
}

void UserStatistics::PlayGame() {
    UserBehaviorDatas::Instance().StartGame(++totalGamePlayed);
    SaveGame();
}

void UserStatistics::EndMatchAI(bool isWon) {
    if (isWon) {
        ++totalGameWon;
        // The streak is raised inside the comparison, so the best one includes this win: with both
        // at 4, both become 5. A loss resets only the current streak.
        maxWonStreak = std::max(maxWonStreak, ++currentWonStreak);
    } else {
        currentWonStreak = 0;
    }
    UserBehaviorDatas::Instance().EndGame(totalGamePlayed, WonPercentageReal());
    SaveGame();
}

void UserStatistics::PlayTournament() {
    LogCountedEvent(LogAnalyticsEvent::PLAY_TOUR, LogAnalyticsEvent::PLAY_TOUR_TIMES, ++tournamentPlayed);
    SaveGame();
}

void UserStatistics::EndTournament(bool isWon) {
    if (isWon) ++tournamentWon;
    LogCountedEvent(LogAnalyticsEvent::COMPLETE_TOUR, LogAnalyticsEvent::COMPLETE_TOUR_TIMES, tournamentPlayed);
    if (tournamentPlayed > 0) {
        // Sent as a fraction, unlike the match win rate: one win in four tournaments is 0.25 here,
        // while one in four matches is sent as 25.
        const float ratio = float(tournamentWon) / float(tournamentPlayed);
        LogGameAnalytics::Instance().SetUserProperty(LogPropertyEvent::CurrentPlayerTourWinRate, ToText(ratio));
    }
    SaveGame();
}

void UserStatistics::BallPotted() {
    ++ballPotted;
    SaveGame();
}

void UserStatistics::GainCombo(int combo) {
    // A combo that only equals the best returns early, which also spares a save.
    if (combo <= maxCombo) return;
    maxCombo = combo;
    SaveGame();
}

void UserStatistics::ParseOldData(const Quindle::UserStatistics& oldData) {
    totalGameWon = oldData.AI.win;
    // The old record holds wins and losses but no total. They are added as 64-bit values so that
    // the sum cannot overflow before it is converted to `int`. Streaks, potted balls and the best
    // combo keep their values, and saving is left to the caller.
    totalGamePlayed = GameUtils::ConvertLongToInt(qint64(oldData.AI.win) + oldData.AI.lose);
    tournamentPlayed = oldData.TournamentData.totalMatch;
    tournamentWon = oldData.TournamentData.winMatch;
}
