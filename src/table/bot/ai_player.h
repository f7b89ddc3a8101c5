#pragma once

#include <memory>

#include "match/players/standard_player.h"
#include "table/bot/ai_executor.h"

/// The computer's seat. It answers each turn by planning a shot and playing it, and chats a little.
class AIPlayer : public StandardPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    bool isBot() const override { return true; }

    void StartGame() override;
    void BeginTurn(int turnIndex, CallPockets callPocket, float time, float totalTime) override;
    void BeginTurn(int turnIndex, float time, float totalTime) override;
    void NextTurnBegin() override;
    void CustomUpdate() override;
    void UpadteCountDown(float time, float totalTime) override;
    void BallInHand() override;
    bool CallPocket(PocketIndexes pocket) override;
    float GetPowerStrength(float strength, bool isFirstRound) const override;
    void FireBall() override;
    void EndTurn() override;

    void SetBallType(BallType type, bool /*isFx*/) override { targetBallType = type; }
    void AddCombo() override;
    void HidePopup() override {}
    void ClickPlayer() override;

    /// May say something of this mood, after a moment.
    void RandomShowChat(ChatType type);
    void ShowAnserChat(const ChatItemData& chat) override;

    /// The plan of its latest turn; null before the first.
    const AI::DecidedMessage* Decision() const { return executor_ ? &executor_->Decision() : nullptr; }

private:
    Routine OnWaitingTurn();
    void PlanShot();
    Routine IEShowChat(ChatItemData chat);
    Routine IEShowAnserChat(ChatType answered);

    std::unique_ptr<AI::AIExecutor> executor_;
    RoutineHandle planning_;
    bool isFireBall_ = false;
    bool isBackupFireBall_ = false;
};

/// The computer's seat in a nine-ball match; the rule's choice of target makes all the difference.
class PoolNinePlayerAI : public AIPlayer {
    Q_OBJECT
    QML_ELEMENT
};
