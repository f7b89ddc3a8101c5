#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>

/// The current world's frame time and wall clock. Game code never asks the system for the time.
class Clock {
public:
    /// Seconds per fixed step. The physics is tuned to it.
    static constexpr float kFixedStep = 1.0f / 120;

    /// Seconds that this frame advances; inside a fixed step, the step.
    static float DeltaTime();
    /// Frame time summed since the world began.
    static double Time();
    static qint64 FrameCount();
    /// How far the frame lies between the last fixed step and the next, 0 to 1.
    static float FixedStepProgress();

    /// Multiplies the frame time; 0 freezes the game.
    static void SetTimeScale(float scale);

    static QDateTime UtcNow();
    /// The wall clock in the player's time zone.
    static QDateTime Now();
    static QDateTime ToLocal(const QDateTime& time);
    static qint64 UnixSeconds();

    /// File times count 100 ns from 1601-01-01 UTC. Saved time stamps are of this kind.
    static qint64 FileTime();
    static qint64 ToFileTime(const QDateTime& time);
    static QDateTime FromFileTime(qint64 fileTime);

    /// Sets the wall clock, which from then on advances with the frames.
    static void SetUtcNow(const QDateTime& time);
    static void SetTimeZone(const QTimeZone& zone);

private:
    friend class World;

    float deltaTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double fixedBacklog_ = 0;
    qint64 frameCount_ = 0;
    std::optional<QDateTime> wallClockAtTimeZero_;
    std::optional<QTimeZone> zone_;
};
