#pragma once

#include "match/rules/pool_rule_standard.h"

/// Eight-ball for two people at one device: one cue for both, no called pockets, and the last winner breaks.
class PoolRuleFriend : public PoolRuleStandard {
public:
    void LeaveGame() override;
    void ChangeCue(const CueStats& cueStats) override;

protected:
    int GetFirstPlayer() const override;
    CallPockets GetCallPockets() const override { return CallPockets::None; }
    void SetTargetBall() override;
    void WinGame(int playerIndex) override;

private:
    void OnLeaveGame();
};
