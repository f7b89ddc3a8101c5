#pragma once

#include "match/hud/top_menu.h"
#include "match/rooms/pool_rule_ai.h"

/// A match of the champion ladder: a room match whose result goes to the ladder, and which pays nothing itself.
class PoolRuleChampion : public PoolRuleAI {
protected:
    void WinGame(int playerIndex) override;
    void OnLeaveGame() override;
};

/// The HUD of a ladder match: it shows what a win is worth.
class TopMenuChampion : public TopMenu {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtPoint)

protected:
    void ParseData() override;
};
