#pragma once

#include <functional>

#include "support/match_driver.h"

/// Walks a first run through the tutorial with the pointer. Each stage is false when the game does not follow.
class Newcomer {
public:
    explicit Newcomer(Harness& game) : game_(game), match_(game) {}

    /// Starts the game, accepting its terms if it asks, and waits for the scene that it chooses.
    bool Launch();
    bool ReadWelcome();
    bool AimAtBlueBall();
    bool PotBlueBall();
    /// From the congratulations to the hint about the break.
    bool EnterGuidedMatch();
    /// Breaks, and plays on until the groups are explained.
    bool PlayUntilGroupLesson();
    /// Plays the user's turns with the bot's planner until the match ends or `done` holds.
    bool PlayUntil(const std::function<bool()>& done);
    /// Taps the tutorial's frame, and through the box that this opens.
    bool OpenFirstBox();

    /// Runs while the terms are shown, before they are accepted.
    std::function<void()> onTerms;

    /// Pulls the power slider's grip down by `distance` canvas units, and lets go.
    void Pull(float distance);

private:
    /// Waits for the item, and for it to take taps.
    bool TapWhenReady(const QString& name, float readingSeconds = 2);

    Harness& game_;
    MatchDriver match_;
};
