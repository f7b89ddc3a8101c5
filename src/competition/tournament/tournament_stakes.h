#pragma once

#include <QtGlobal>

struct GameRoomConfig;

/// False, with nothing taken, when the user has too few coins.
bool PayTournamentFee(qint64 fee);
/// Pays the winner of a final `coins` and the experience and box of `room`, if there is one, and counts the title.
void AwardTournament(qint64 coins, const GameRoomConfig* room);
