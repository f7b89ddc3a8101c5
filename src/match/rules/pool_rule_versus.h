#pragma once

#include "match/rules/pool_rule.h"

class StandardPlayer;

enum class Foul { CueBallPotted, TimeUp, WeakBreak, NoContact, WrongBall, NoCushion, BlackInWrongPocket };

/// What the games for two have in common: the break, ball in hand after a foul, the shot clock, the change of turn and
/// the score over a series. Their seats are `StandardPlayer`s.
class PoolRuleVersus : public PoolRule {
public:
    /// The shooter.
    StandardPlayer* player() const;
    StandardPlayer* OpponentPlayer() const;
    int opponentPlayerIndex() const;
    CallPockets CallPocketMode() const { return callPocket_; }
    /// The seat's wins in this series.
    int GetScoreByIndex(int index) const;

    void ClearScore() override;
    void ResetTurn() override;
    void OnFireBall() override;
    void BallHitRail() override;

protected:
    void StartGame() override;
    void CustomUpdate() override;
    void TurnBegin() override;
    bool IsTimeUp() const override { return timeInRound <= 0; }
    Routine CheckResultAndChangeTurn(float time) override;
    bool HandleFouls() override;

    /// Who breaks; by default either.
    virtual int GetFirstPlayer() const;
    /// By default what the room asks for.
    virtual CallPockets GetCallPockets() const;
    /// The shooter's whole time for a shot, in seconds.
    virtual float GetMaxTimePerRound() const;
    /// Tells the seats which balls they may play in the turn that is beginning.
    virtual void UpdateTargets() = 0;
    virtual std::optional<Foul> FindFoul() const = 0;
    /// Decides who plays next after a shot that did not end the match.
    virtual void SettleTurn(bool foul) = 0;
    /// Counts the win; a mode adds its rewards and its result dialog.
    virtual void WinGame(int playerIndex);
    virtual void AddComboCurrent();

    /// Ends the match with this seat as its winner.
    void FinishMatch(int winner);
    /// Hands the table to the other seat, with a toast that says whose turn it is unless `announce` is off.
    void PassTurn(bool announce = true);
    /// Starts the shooter's turn on its seat.
    void BeginShooterTurn();
    /// Whether the break potted nothing and brought too few balls to a cushion.
    bool IsWeakBreak() const;
    /// Whether, after the first contact, no ball touched a cushion or dropped.
    bool IsNoCushion() const;
    void AnnounceFoul(Foul foul) const;
    /// A toast with a text of the category Games.
    static void Announce(const QString& key);
    /// The same, after the shooter's name; `pattern` joins the two.
    void AnnounceShooter(const QString& key, const QString& pattern = "<color=yellow>{0}</color> {1}") const;

private:
    void BeginSeries();
    void BeginBreak();

    CallPockets callPocket_ = CallPockets::None;
    bool isCountdown_ = false;
    int ballHitRailCount_ = 0;
};
