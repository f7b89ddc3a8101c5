#pragma once

#include "match/rules/pool_rule.h"

/// The event mode: clear a full rack alone, with three lives. Potting the cue ball costs one, and so does a miss.
class PoolRuleEvent : public PoolRule {
public:
    PoolRuleEvent() { MIN_PLAYER_CAN_START = 1; }

    void ResetTurn() override;
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;

protected:
    void StartGame() override;
    void TurnBegin() override;
    Routine CheckResultAndChangeTurn(float time) override;
    std::optional<int> CheckGameOver() override;

private:
    static constexpr int CUE_BREAK = 3;

    /// Lives left.
    int cueBreak_ = CUE_BREAK;
};

