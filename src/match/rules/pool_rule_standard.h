#pragma once

#include "match/rules/pool_rule_versus.h"

/// Eight-ball: the open table and the two groups, the fouls, called pockets, and the black that decides the match.
class PoolRuleStandard : public PoolRuleVersus {
public:
    void ForbiddenBall(PoolBall* targetBall) override;
    void EndDragBall() override;
    bool IsCallPocket() const override;
    bool OnCallPocket(PocketIndexes pocket, bool isBot) override;
    void WhiteBallHitBall(PoolBall* ball) override;
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;

protected:
    void StartGame() override;
    void TurnBegin() override;
    void UpdateTargets() override;
    std::optional<Foul> FindFoul() const override;
    std::optional<int> CheckGameOver() override;
    void SettleTurn(bool foul) override;
    /// Besides counting the win, hides the banner and closes the dialogs open over the table.
    void WinGame(int playerIndex) override;

    virtual void ShowBanner();
    /// Closes the open table; once in a match.
    virtual void SetTargetBall();
    /// After each settled shot of a person, with whether that person plays on.
    virtual void LogEventFireBall(bool /*isPotted*/) {}

    /// The shooter takes the group of the first ball potted, the opponent the other; each may be told with a banner.
    void AssignGroups(bool showShooterBanner, bool showOpponentBanner);

private:
    /// What the table has reported of the current shot.
    struct Shot {
        BallType whiteBallHitBallType = BallType::NONE;
        /// The first solid or stripe that dropped after the break on an open table.
        BallType pottedBallType = BallType::NONE;
        /// A ball of the shooter's group dropped into the pocket named.
        bool callMade = false;
    };

    BallType ShooterGroup() const;
    bool IsTableOpen() const;
    bool MayHitFirst(BallType type) const;
    bool CountsForShooter(const PoolBall* ball) const;
    bool IsCallMissed() const;
    static bool IsBlackPotted();

    Shot shot_;
};
