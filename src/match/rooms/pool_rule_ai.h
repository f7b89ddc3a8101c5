#pragma once

#include "match/rules/pool_rule_standard.h"

class SwipeTutorial;
class WinGameDialog;

/// A room match: eight-ball for a stake, between the user in seat 0 and the bot in seat 1.
class PoolRuleAI : public PoolRuleStandard {
public:
    static constexpr int kUserSeat = 0;
    static constexpr int kBotSeat = 1;

    /// What the winner of `pot` is paid, with the VIP bonus.
    static qint64 CoinsForPot(qint64 pot);

    bool IsMainPlaying() const;
    /// The hint round the cue ball. Only a newcomer is shown it.
    virtual void ShowSwipeTut(bool isShow);

    void LeaveGame() override;
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;
    void FireBall(int playerTurn, float power) override;
    void BeginDragBall() override;
    void EndDragBall() override;
    void ChangeCue(const CueStats& cueStats) override;
    /// Asked at the release, so the match in hand is already counted.
    bool AsksForFullBreak() const override;

protected:
    void StartGame() override;
    int GetFirstPlayer() const override;
    void AddComboCurrent() override;
    void WinGame(int playerIndex) override;

    /// Enters the match in the player's statistics, and may offer a cue to try.
    virtual void CountMatch();
    virtual void OnLeaveGame();

    /// Shows the result and pays what it is worth, booked under `source`. Returns the coins won.
    qint64 PayOut(int winner, const QString& source);
    void LogResult(bool won) const;

private:
    /// The tutorial phase plus the matches played: the lower, the newer the player.
    static int Seasoning();
    /// Judged once per match, at its first turn.
    bool IsNewcomer() const;
    void TryFreeCue();
    void ParseEventChatPlayers();
    void CountWinProgress() const;

    SwipeTutorial* swipeTut_ = nullptr;
    /// The tutorial phase plus the matches played, as first asked for in this match.
    mutable std::optional<int> seasoning_;
};
