#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

/// Calls `step` with the real time that has passed, at a steady rate.
class FrameTimer {
public:
    explicit FrameTimer(std::function<void(float)> step);

    void SetRate(double framesPerSecond) { period_ = 1 / framesPerSecond; }

private:
    void Tick();
    double Now() const { return double(elapsed_.nsecsElapsed()) / 1e9; }

    std::function<void(float)> step_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    double period_ = 1.0 / 60;
    double lastTick_ = 0;
    double nextTick_ = 0;
};
