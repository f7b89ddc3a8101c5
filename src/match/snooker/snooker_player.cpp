/*
 * Keeps a seat's snooker points and shows the new total after each change.
 */
#include "match/snooker/snooker_player.h"

void SnookerPlayer::StartGame() {
    StandardPlayer::StartGame();
    point_ = 0;
    txtPoint->SetText("0");
}

void SnookerPlayer::AddPoint(int point) {
    point_ += point;
    txtPoint->SetText(QString::number(point_));
}
