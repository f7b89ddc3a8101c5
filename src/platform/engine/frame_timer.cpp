#include "platform/engine/frame_timer.h"

#include <algorithm>

namespace {

/// Seconds. After a longer stall the game goes on from where it was, without a burst of fixed steps.
constexpr double kLongestFrame = 0.25;

}  // namespace

FrameTimer::FrameTimer(std::function<void(float)> step) : step_(std::move(step)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Tick(); });
    elapsed_.start();
    timer_.start(0);
}

void FrameTimer::Tick() {
    const double now = Now();
    step_(float(std::min(now - std::exchange(lastTick_, now), kLongestFrame)));
    nextTick_ = std::max(nextTick_ + period_, now);
    timer_.start(std::max(0, qRound((nextTick_ - Now()) * 1000)));
}
