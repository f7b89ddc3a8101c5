#pragma once

#include <mutex>
#include <optional>

#include "shell/core/mono_singleton.h"

/// Runs actions on the main loop after a delay in seconds. Any thread may call it.
///
/// An action made of a member function can be named again, to restart or cancel it; a lambda is always a new action.
class Invoker : public MonoSingleton<Invoker> {
public:
    /// Scheduling an action that is waiting restarts its countdown.
    static void Invoke(Callback<> action, float delay);
    /// Does nothing when the action is waiting already.
    static void InvokeNotDupplicate(Callback<> action, float delay);
    static void CancelInvoke(const Callback<>& action);
    static void InvokeRepeat(Callback<> action, float startDelay, float interval);
    static void CancelInvokeRepeat(const Callback<>& action);

protected:
    void Update() override;

private:
    struct Call {
        Callback<> action;
        float timer = 0;
        std::optional<float> interval;

        bool Is(const Callback<>& other, bool repeating) const {
            return interval.has_value() == repeating && action.IsSameMethod(other);
        }
    };
    enum class IfWaiting { Restart, Keep };

    void Schedule(Call call, IfWaiting ifWaiting);
    void Cancel(const Callback<>& action, bool repeating);
    std::vector<Callback<>> TakeDueActions(float deltaTime);

    std::mutex mutex_;
    std::vector<Call> calls_;
};
