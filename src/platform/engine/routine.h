#pragma once

#include <coroutine>
#include <memory>
#include <utility>

struct RoutineRun;

/// A coroutine spread over frames. `Node::StartRoutine` runs one; a routine runs another by awaiting it.
///
/// Take parameters by value, and write routines as member or free functions: a lambda's captures do not outlive the
/// first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Phase { FixedStep, Update, EndOfFrame };

    Phase phase = Phase::Update;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {Wait::Phase::Update, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame};
}
inline Wait NextFixedStep() {
    return {Wait::Phase::FixedStep};
}

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop();

private:
    friend class RoutineRunner;

    std::weak_ptr<RoutineRun> run_;
};
