#pragma once

#include <QObject>
#include <deque>
#include <functional>

#include "table/bot/ai_decider.h"

namespace AI {

/// Plays a planned shot the way a person would: places the ball, calls the pocket, hesitates, feels for the aim, and
/// strikes, all through the same cue and slider as the touch controls. What it has set moving ends with it.
class AIExecutor : public QObject {
public:
    explicit AIExecutor(const PoolPlayer& player) : player_(player) {}

    void SetDecision(const DecidedMessage& decision);
    /// One frame; at most one behaviour ends in it.
    void Execute();
    bool IsHasAction() const { return !behaviours_.empty(); }
    const DecidedMessage& Decision() const { return msg_; }

private:
    /// A wait in seconds, and what is done after it.
    struct ExecuteBehaviour {
        float thinkTime = 0;
        std::function<void()> act;
    };

    void Queue(float thinkTime, std::function<void()> act = {});
    void QueuePlacement();
    void QueueAiming();
    void ExecuteDrag(float seconds);
    void ExecuteCallPocket() const;
    void ExecuteAimThink() const;
    void ExecuteFire();

    const PoolPlayer& player_;
    DecidedMessage msg_;
    std::deque<ExecuteBehaviour> behaviours_;
};

}  // namespace AI
