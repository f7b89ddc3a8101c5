#pragma once

#include <QStringList>
#include <map>

#include "match/entry/game_room_configs.h"
#include "match/rules/pool_rule.h"
#include "support/harness.h"
#include "table/bot/ai_decider.h"

/// Starts matches in the real match scene, lays balls out and plays shots through the real cue and physics.
/// Table points are (x, z). The player's data must be loaded first.
class MatchDriver : public QObject {
public:
    explicit MatchDriver(Harness& game) : game_(game) {}

    /// Starts a match of two people, "Ada" and "Ben", and waits for the break.
    void Start(GameType type = GameType::Standard, CallPockets callPocket = CallPockets::None);
    /// Waits for the match that some entry has asked for, and closes the ad before it; false when none begins.
    bool WaitForMatch();

    PoolRule& Rule() const;
    /// Puts these balls, by number, at rest at their points, and takes all the others off the table.
    void Lay(const std::map<int, QVector2D>& balls);
    /// Gives the shooter this group, and the other seat the other one.
    void SetGroup(BallType group);

    /// Strikes towards `point` with the slider's `power`, and returns while the balls roll.
    void Strike(QVector2D point, float power);
    /// Waits for the next turn or the end of the match; false when neither comes.
    bool WaitForVerdict(float seconds = 20);
    /// `Strike` and `WaitForVerdict`.
    bool Shoot(QVector2D point, float power);
    /// The point to send the cue ball at, so that `ball` drops into `pocket`.
    static QVector2D AimFor(int ball, PocketIndexes pocket);
    /// Fouls the break, so that the other seat plays an ordinary turn with ball in hand.
    bool SkipBreak();

    /// Ends an eight-ball match at the user's turn: sinks the black, as the last ball of their group or too early.
    bool SinkBlack(bool toWin);

    /// Whether the match is under way and waits for a person's shot.
    static bool IsUsersTurn();
    /// Pulls the power slider's grip down by `share` of its travel, and lets go.
    void Pull(float share);
    /// Plays the planner's shot for the player at the table by pointer: a tap where it aims, and a pull of the slider.
    /// Unless `mayMiss`, a miss on purpose is made a real try.
    void PlayPlannedShot(AI::DecidedMessage plan, bool mayMiss);
    void PlayPlannedShot();

    /// Plays the user's turns by pointer until the match ends: a tap where the planner would aim, with no miss on
    /// purpose, and a pull of the slider, from the fourth shot on with only the black left to the user, near a pocket;
    /// or, to lose, a shot that sinks the black too early, and pulls too feeble to reach a ball until there is one.
    /// False when the match does not end.
    bool PlayOutByPointer(bool toWin);

    /// Waits for the toasts that are due, and returns all shown since the last call.
    QStringList TakeToasts();

private:
    /// Clears the user's group off the table, and leaves the cue ball and the black close to a corner pocket.
    void LeaveTheBlack();

    Harness& game_;
    GameRoomConfig room_;
    QStringList toasts_;
    QMetaObject::Connection toastWatch_;
};
