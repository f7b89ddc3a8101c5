/*
 * Seats a player and frees the seat again, showing the panel only in between.
 */
#include "match/players/i_player.h"

void IPlayer::JoinGame(const PlayerModel& model, int /*position*/) {
    Clear();
    panel->SetActive(true);
    ParseData(model);
    isTurn = false;
}

void IPlayer::LeaveGame() {
    // From here Info() is null, so PlayerId() is empty and IndexPosition() is -1.
    ForgetPlayer();
    panel->SetActive(false);
}
