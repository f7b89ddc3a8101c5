/*
 * Keeps delayed calls in one list behind a mutex, so that other threads can add or cancel them
 * while `Update` counts them down and runs the due ones. One-time and repeating calls are matched
 * separately: cancelling one kind leaves the other waiting.
 */
#include "shell/core/invoker.h"

#include "platform/engine/clock.h"

void Invoker::Invoke(Callback<> action, float delay) {
    Instance().Schedule({std::move(action), delay, {}}, IfWaiting::Restart);
}

void Invoker::InvokeNotDupplicate(Callback<> action, float delay) {
    Instance().Schedule({std::move(action), delay, {}}, IfWaiting::Keep);
}

void Invoker::CancelInvoke(const Callback<>& action) {
    Instance().Cancel(action, false);
}

void Invoker::InvokeRepeat(Callback<> action, float startDelay, float interval) {
    Instance().Schedule({std::move(action), startDelay, interval}, IfWaiting::Restart);
}

void Invoker::CancelInvokeRepeat(const Callback<>& action) {
    Instance().Cancel(action, true);
}

void Invoker::Update() {
    // The lock is released before the actions run, so an action may schedule or cancel without
    // blocking on the mutex. Once taken, an action runs even if an earlier one in the batch
    // cancels it.
    for (const Callback<>& action : TakeDueActions(Clock::DeltaTime())) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("Invoker catch an error");
            Log::Error(error.what());
        }
    }
}

void Invoker::Schedule(Call call, IfWaiting ifWaiting) {
    const std::scoped_lock lock(mutex_);
    const auto waiting =
        std::ranges::find_if(calls_, [&](const Call& held) { return held.Is(call.action, call.interval.has_value()); });
    if (waiting == calls_.end())
        calls_.push_back(std::move(call));
    else if (ifWaiting == IfWaiting::Restart)
        *waiting = std::move(call);
}

void Invoker::Cancel(const Callback<>& action, bool repeating) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(calls_, [&](const Call& held) { return held.Is(action, repeating); });
}

/// A due action leaves the list before it runs, so it may schedule itself again.
std::vector<Callback<>> Invoker::TakeDueActions(float deltaTime) {
    const std::scoped_lock lock(mutex_);
    std::vector<Callback<>> due;
    for (Call& call : calls_) {
        call.timer -= deltaTime;
        if (call.timer > 0) continue;
        // A one-time action is moved out, and the empty entry is erased below; a repeating one is
        // copied and stays.
        due.push_back(call.interval ? call.action : std::exchange(call.action, {}));
        // The overshoot is not carried over: after a late frame a repeating call still waits its
        // full interval.
        call.timer = call.interval.value_or(0);
    }
    std::erase_if(calls_, [](const Call& call) { return !call.action; });
    return due;
}
