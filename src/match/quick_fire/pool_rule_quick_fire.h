#pragma once

#include "match/rules/pool_rule.h"

class QuickFirePlayer;

/// Quick fire: pot alone against the clock. Pots win time, the cue ball costs time, and the rack keeps coming back.
class PoolRuleQuickFire : public PoolRule {
public:
    PoolRuleQuickFire() { MIN_PLAYER_CAN_START = 1; }

    QuickFirePlayer* player() const;

    void LeaveGame() override;
    void ChangeCue(const CueStats& cueStats) override;
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;

protected:
    void StartGame() override;
    void CustomUpdate() override;
    void TurnBegin() override;
    bool IsTimeUp() const override { return timeInRound <= 0; }
    Routine CheckResultAndChangeTurn(float time) override;

private:
    bool IsOver() const { return State() == GlobalState::GAMEOVER; }
    void ScorePot(const PoolBall& ball);
    void RackAgain();
    void FinishRun();
};
