#pragma once

#include <map>
#include <optional>
#include <vector>

#include "match/rules/match_types.h"
#include "platform/engine/node.h"

class PoolBall;
class PoolPlayer;
struct CueStats;
struct PlayerModel;

/// The turn loop of one match, and the base of every mode's rule.
///
/// While balls roll, the table only reports what happens. Once they rest, `CheckResultAndChangeTurn` judges the shot
/// and begins the next turn. The defaults know no fouls, no change of player and no end.
class PoolRule : public Node {
public:
    /// Raised at the strike, before the cue ball moves.
    static Event<>& onFireBall();
    /// Raised at the start of every turn, with its number.
    static Event<int>& onNewRound();

    GlobalState State() const { return state_; }
    void SetState(GlobalState state) { state_ = state; }
    GameState GetGameState() const { return gameState; }
    bool isPlaying() const { return gameState == GameState::PLAYING; }
    /// 0 before the first turn, 1 for the break.
    int TurnIndex() const { return turn; }
    virtual bool firstRound() const { return turn == 1; }
    /// Whether this turn began with ball in hand.
    bool HandleWhiteBall() const { return isHandleWhiteball; }
    /// Seconds left on the clock, in the modes that have one.
    float TimeInRound() const { return timeInRound; }

    /// The seats, in the order in which they joined.
    const std::vector<PoolPlayer*>& Players() const { return players; }
    std::vector<PlayerModel> playerModels() const;
    int CurrentPlayerIndex() const { return currentPlayerIndex; }
    /// Null before anyone is seated.
    PoolPlayer* CurrentPlayer() const;
    PoolPlayer* GetPlayerById(const QString& id) const;
    /// Whether a person, rather than the bot, is at the table.
    virtual bool IsNewBie() const;

    /// Racks the table, before anyone is seated.
    virtual void JoinGame();
    /// The last seat that the mode needs starts the match.
    virtual void AddPlayer(PoolPlayer* player);
    /// A match that has ended stays ended.
    virtual void PauseGame(bool isPause);
    virtual void LeaveGame();
    virtual void EndGame();
    /// Ends the series of matches whose wins are being counted.
    virtual void ClearScore() {}
    /// Closes the dialogs that a player may have opened over the table.
    virtual void HidePopup();

    // What the controls and the bot ask for.

    virtual void RotateCue(float angle);
    /// Marks the guide line as allowed or forbidden for the ball that it points at.
    virtual void ForbiddenBall(PoolBall* targetBall);
    virtual void BeginDragBall();
    virtual void EndDragBall();
    /// Turns the cue to where the turn's aiming starts.
    virtual void ResetTurn();
    /// Whether this shot must name a pocket.
    virtual bool IsCallPocket() const { return false; }
    /// Whether the pocket was accepted as this shot's call.
    virtual bool OnCallPocket(PocketIndexes /*pocket*/, bool /*isBot*/) { return false; }
    /// Strikes with the slider's `power`, unless `playerTurn`, the turn in which the shot was begun, is over.
    virtual void FireBall(int playerTurn, float power);
    /// Whether the power slider should refuse a weak break, to teach a newcomer.
    virtual bool AsksForFullBreak() const { return false; }
    /// The power slider has accepted the strike that a lesson was waiting for.
    virtual void StopPausingGameTutoral() {}
    /// Gives the user's seat the shot values of another cue.
    virtual void ChangeCue(const CueStats& /*cueStats*/) {}

    // What the table reports.

    virtual void OnFireBall();
    /// The aimed ball at the strike, and then every ball that the cue ball meets.
    virtual void WhiteBallHitBall(PoolBall* ball);
    /// Each cushion that the cue ball touches, and each other ball's first in a turn.
    virtual void BallHitRail() {}
    virtual void PottedBall(PoolBall* ball, PocketIndexes pocket);

protected:
    /// Seconds between the last ball's rest and the verdict.
    static constexpr float kSettleWait = 0.2f;
    /// Seconds in which the cue swings round at the start of a turn.
    static constexpr float kPreAimTime = 0.5f;

    void Update() override;
    void OnDisable() override;

    /// Resets the match and its seats. A mode then chooses who plays first and calls `TurnBegin`.
    virtual void StartGame();
    virtual void ShowAds();
    /// Every frame while the match is playing.
    virtual void CustomUpdate() {}
    virtual void TurnBegin();
    virtual void OnWhiteBallInPotter();
    virtual bool IsTimeUp() const { return false; }
    virtual float GetPowerFire(float power) const;
    virtual bool CheckBallDoneRooling(const std::vector<PoolBall*>& balls) const;
    /// Settles the shot after `time` seconds.
    virtual Routine CheckResultAndChangeTurn(float time);
    /// Whether the shot was a foul; a foul is announced.
    virtual bool HandleFouls() { return false; }
    /// The winner's seat, once there is one.
    virtual std::optional<int> CheckGameOver() { return std::nullopt; }

    /// Moves this shot's potted balls to those of the match.
    void RecordPottedBalls();
    /// Asks whether the player really wants to go. The keys are of the category Commons.
    static void ConfirmLeave(Callback<> leave, const QString& titleKey = "TITLE_LEAVE",
                             const QString& textKey = "DES_LEAVE");

    int MIN_PLAYER_CAN_START = 2;
    GameState gameState = GameState::WAITING;
    int turn = 0;
    float timeInRound = 0;
    /// Seconds played, without pauses.
    float timePlaying = 0;
    std::vector<PoolPlayer*> players;
    int currentPlayerIndex = 0;
    /// The balls that were in the scene at the latest strike.
    std::vector<PoolBall*> allBalls;
    /// The object balls potted by earlier shots, by number.
    std::map<int, PoolBall*> ballPotteds;
    /// The object balls potted by this shot, in order.
    std::vector<PoolBall*> ballPootedThisRound;
    bool isHandleWhiteball = false;
    bool isWhiteBallPotted = false;
    bool isWhiteBallHitBall = false;

private:
    GlobalState state_ = GlobalState::NONE;
};
