#pragma once

#include "match/rules/pool_rule_versus.h"

class SnookerPlayer;

/// Snooker for two at one device: reds and colours in turn, then the colours in order. The higher score wins.
class PoolRuleSnooker : public PoolRuleVersus {
public:
    /// What is on: any red, any colour, or the lowest colour once the reds are down.
    enum class TargetBall { Red, Number, Over };

    TargetBall Phase() const { return phase_; }
    SnookerPlayer& Seat(int index) const;

    void JoinGame() override;
    void ForbiddenBall(PoolBall* ball) override;
    void WhiteBallHitBall(PoolBall* ball) override;

protected:
    void TurnBegin() override;
    void UpdateTargets() override;
    std::optional<Foul> FindFoul() const override;
    bool HandleFouls() override;
    std::optional<int> CheckGameOver() override;
    void SettleTurn(bool foul) override;

private:
    struct Pot {
        bool isValid = false;
        /// What an invalid pot gives the opponent.
        int penalty = 0;
    };

    int FoulPoint() const;
    Pot JudgePot() const;
    /// Gives the shot's points to whoever earned them; true when that is the shooter.
    bool ScoreShot();
    void RespotColours();

    TargetBall phase_ = TargetBall::Red;
    std::vector<PoolBall*> colours_;
    std::vector<PoolBall*> reds_;
    PoolBall* firstHit_ = nullptr;
};

