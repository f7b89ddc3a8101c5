#pragma once

#include "support/harness.h"
#include "table/bot/ai_executor.h"

/// Plays every human seat of a match with the bot's planner, through the real cue and slider.
class AutoPlayer : public QObject {
public:
    /// A shot of any seat, once its balls are at rest.
    struct Shot {
        AI::DecidedMessage plan;
        float cutAngle = 0;
        bool potted = false;
    };

    explicit AutoPlayer(Harness& game) : game_(game) {}

    static QStringList Modes();
    /// Starts a player of middling record and enters a match of that mode; false when none begins.
    bool Start(const QString& mode);
    /// Plays the match under way; false when it has not ended after `seconds` of game time.
    bool PlayToTheEnd(float seconds);

    Event<const Shot&> onShot;

private:
    void PlayFrame();
    void NoteStrike();
    void ReportShot();

    Harness& game_;
    std::unique_ptr<AI::AIExecutor> executor_;
    std::optional<Shot> rolling_;
    int plannedTurn_ = -1;
};
