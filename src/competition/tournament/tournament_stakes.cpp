/*
 * Moves a tournament's coins out of and into the user's profile. A fee of 0 passes without
 * touching the profile; otherwise the booster call's result decides. Each call to AwardTournament
 * pays and counts again, so the caller must make it once per title.
 */
#include "competition/tournament/tournament_stakes.h"

#include "match/entry/join_game_helper.h"
#include "player_data/profile/user_profile.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_categories.h"

bool PayTournamentFee(qint64 fee) {
    return fee == 0 || UserProfile::Instance().UserBooster(LogSink::Tournament, BoosterType::COIN, fee);
}

void AwardTournament(qint64 coins, const GameRoomConfig* room) {
    JoinGameHelper::Instance().isWin = JoinGameHelper::kTournamentWon;
    UserProfile::Instance().AddBooster(LogSource::Tournament, BoosterType::COIN, coins);
    if (room) {
        UserLevelData::Instance().AddExp(room->expGift);
        if (room->box.type != BoosterType::NONE) UserProfile::Instance().AddBooster(LogSource::Tournament, room->box);
    }
    ReportProgress(MissionID::WIN_TOURNAMENT);
    UserStatistics::Instance().EndTournament(true);
}
