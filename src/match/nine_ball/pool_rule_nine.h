#pragma once

#include "match/rules/pool_rule_versus.h"

/// Nine-ball against the bot, for no stake: the lowest ball must be touched, and the 9 decides the match.
class PoolRuleNine : public PoolRuleVersus {
public:
    void JoinGame() override;
    void LeaveGame() override;
    void ChangeCue(const CueStats& cueStats) override;
    void ForbiddenBall(PoolBall* ball) override;
    /// Touching the target is legal at any time in the shot, also after other balls.
    void WhiteBallHitBall(PoolBall* ball) override;
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;

protected:
    CallPockets GetCallPockets() const override { return CallPockets::None; }
    float GetMaxTimePerRound() const override;
    void UpdateTargets() override;
    std::optional<Foul> FindFoul() const override;
    std::optional<int> CheckGameOver() override;
    void SettleTurn(bool foul) override;
    void WinGame(int playerIndex) override;

private:
    PoolBall* GetNextBall() const;
    void OnLeaveGame();

    std::vector<PoolBall*> balls_;
    PoolBall* targetBall_ = nullptr;
};
