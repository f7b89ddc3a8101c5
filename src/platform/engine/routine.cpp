/*
 * Resumes coroutines as their waits end. Awaiting a Wait records it in the shared RoutineRun;
 * Resume, called per phase, picks the runs that are due and continues each from its innermost
 * suspended routine.
 */
#include "platform/engine/routine.h"

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/routine_runner.h"

struct RoutineRun {
    /// Frame times are inexact: sixty of them must still make a second.
    static constexpr float kSlack = 1e-4f;

    std::optional<Routine> routine;
    std::coroutine_handle<> outermost;
    std::coroutine_handle<> waiting;
    Wait wait;
    qint64 waitFrame = 0;
    bool executing = false;
    bool stopped = false;

    bool CountDown(Wait::Phase phase) {
        if (stopped || wait.phase != phase) return false;
        if (phase != Wait::Phase::Update) return true;
        // A wait begun in this frame does not count it, so NextFrame() resumes in the next frame
        // and not later in the same one.
        if (waitFrame == Clock::FrameCount()) return false;
        wait.seconds -= Clock::DeltaTime();
        return wait.seconds <= kSlack;
    }

    void Continue() {
        executing = true;
        waiting.resume();
        executing = false;
        if (stopped || outermost.done()) Stop();
    }

    void Stop() {
        // A coroutine that is executing cannot be destroyed, so a routine that stops itself is
        // only marked here; Continue calls Stop again once it has suspended. Destroying the
        // outermost frame also destroys the routines it is awaiting.
        stopped = true;
        if (!executing) routine.reset();
    }
};

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        // The failed routine still reaches its final suspend, so a routine awaiting it carries on
        // as if it had ended normally.
        Log::Error(QString("A routine failed: ") + error.what());
    }
}

Routine::Handle Routine::await_suspend(Handle caller) {
    handle_.promise().run = caller.promise().run;
    handle_.promise().caller = caller;
    // Returning the handle starts the inner routine at once, within the same frame.
    return handle_;
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RoutineRun& run = *waiting.promise().run;
    run.waiting = waiting;
    run.wait = *this;
    run.waitFrame = Clock::FrameCount();
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) run->Stop();
}

RoutineHandle RoutineRunner::Add(Routine routine) {
    const auto run = runs_.emplace_back(std::make_shared<RoutineRun>());
    routine.handle_.promise().run = run.get();
    run->outermost = run->waiting = routine.handle_;
    run->routine.emplace(std::move(routine));
    return RoutineHandle(run);
}

void RoutineRunner::Begin(const RoutineHandle& handle) {
    handle.run_.lock()->Continue();
}

void RoutineRunner::Resume(Wait::Phase phase) {
    std::erase_if(runs_, [](const auto& run) { return run->stopped; });
    // Works on a copy, since a continued routine may add runs to the list or stop others that are
    // due.
    std::vector<std::shared_ptr<RoutineRun>> due;
    std::ranges::copy_if(runs_, std::back_inserter(due), [phase](const auto& run) { return run->CountDown(phase); });
    for (const auto& run : due) {
        if (!run->stopped) run->Continue();
    }
}
