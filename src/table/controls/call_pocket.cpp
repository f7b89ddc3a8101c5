#include "table/controls/call_pocket.h"

#include "match/rules/pool_rule.h"
#include "table/scene/pool_game.h"

void CallPocket::ShowCallPocket() {
    Mark(false);
}

void CallPocket::CallPocketIndex() {
    Mark(true);
}

void CallPocket::Mark(bool called) {
    ring->SetColor(called ? Qt::green : Qt::white);
    // A called pocket is where the player wants to aim.
    SetTakesInput(!called);
    SetActive(true);
}

void CallPocket::OnPointerDown(const Pointer&) {
    if (PoolRule* rule = PoolGame::Rule()) rule->OnCallPocket(pocketIndexes, false);
}
