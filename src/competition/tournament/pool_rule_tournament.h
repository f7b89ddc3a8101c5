#pragma once

#include "match/hud/top_menu.h"
#include "match/rooms/pool_rule_ai.h"

/// A match of the tournament: played like a room match, but its result goes to the bracket. Leaving it is a loss.
class PoolRuleTournament : public PoolRuleAI {
protected:
    void WinGame(int playerIndex) override;
    void OnLeaveGame() override;
};

/// The HUD of a tournament match: it names the round.
class TopMenuTournament : public TopMenu {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtMatch)

protected:
    void ParseData() override;
};
