#pragma once

#include <vector>

#include "match/hud/ball_slots.h"
#include "match/hud/i_timer.h"
#include "match/players/i_player.h"
#include "match/players/pool_player_model.h"
#include "match/rules/match_types.h"

class PoolBall;

/// A seat at the billiard table: its group and target balls, its cue, its combo and its turn timer.
class PoolPlayer : public IPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_OPTIONAL(ITimer, timer)
    /// Dimmed while the seat waits.
    WIRED_OPTIONAL(Node, canvasGroup)
    WIRED_OPTIONAL(BallSlots, ballSlots)

    /// Null while the seat is free.
    PoolPlayerModel* player() const { return dynamic_cast<PoolPlayerModel*>(Info()); }
    virtual bool isBot() const { return false; }
    /// The number of the seat's latest turn; 0 when it has had none.
    int TurnIndex() const { return turn; }
    /// NONE while the table is open; BLACK once the group is cleared.
    BallType TargetBallType() const { return targetBallType; }
    /// The balls that the seat may hit first.
    const std::vector<PoolBall*>& BallsList() const { return targetBalls; }
    /// Legal pots in a row.
    int combo() const { return combo_; }

    void JoinGame(const PlayerModel& model, int position) override;
    void StartGame() override;
    void EndTurn() override;

    virtual void BeginTurn(int turnIndex, float time, float totalTime);
    /// The turn has come over from the other seat.
    virtual void NextTurnBegin() {}
    virtual void BallInHand();
    /// `time` is what is left of `totalTime`.
    virtual void UpadteCountDown(float time, float totalTime);
    virtual void RotateCue(float angle);
    virtual void FireBall() { isTurn = false; }
    /// The strike's power for a slider value.
    virtual float GetPowerStrength(float strength, bool isFirstRound) const;
    /// Seconds that the seat's cue adds to the shot clock.
    virtual float GetTimePlayer() const;

    virtual void SetTargetBall(std::vector<PoolBall*> balls) { targetBalls = std::move(balls); }
    virtual void SetBallType(BallType type, bool /*isFx*/) { targetBallType = type; }
    /// Makes the targets what is left of the seat's group, or the black when nothing is.
    virtual void UpdateBallTarget();
    virtual void SetCombo(int combo) { combo_ = combo; }
    virtual void AddCombo() { SetCombo(combo_ + 1); }
    virtual void ChangeCue(const CueStats& cueStats, bool isTurn);
    virtual void ShowFireSlider(bool isOn);

protected:
    /// Puts the seat's cue on the table when it is the seat's turn.
    virtual void SetCue(bool isTurn);
    virtual void ShowFocus();
    /// Brings the panel to full strength, or dims it.
    void HighlightPanel(bool atTheTable);

    BallType targetBallType = BallType::NONE;
    std::vector<PoolBall*> targetBalls;
    int turn = 0;

private:
    /// Adds the balls with these numbers that are still on the table.
    void AddBalls(int min, int max);

    int combo_ = 0;
};
