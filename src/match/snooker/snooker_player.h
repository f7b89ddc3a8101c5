#pragma once

#include "match/hud/top_menu.h"
#include "match/players/standard_player.h"

/// A seat of a snooker frame, with its points.
class SnookerPlayer : public StandardPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtPoint)

    int Point() const { return point_; }
    void StartGame() override;
    void AddPoint(int point);

private:
    int point_ = 0;
};

class TopMenuSnooker : public TopMenuVersus {
    Q_OBJECT
    QML_ELEMENT
};

