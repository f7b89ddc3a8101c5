#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/callback.h"

/// A list of listeners, raised by calling it. A listener ends with its owner.
///
/// A listener may add and remove listeners, or destroy the event: one added during a raise waits for the next, one
/// removed is not called. Listeners stay with the object, so a copied record starts without any.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() { Clear(); }

    /// A member function that already listens is not added again.
    void Add(Listener listener) {
        RemoveIf([](const Listener& held) { return !held; });
        const auto same = [&](const auto& held) { return held->IsSameMethod(listener); };
        if (std::ranges::none_of(listeners_, same))
            listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes every listener of `owner`.
    void Remove(const QObject* owner) {
        RemoveIf([owner](const Listener& held) { return held.Owner() == owner; });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners_, [](const auto& held) { return bool(*held); });
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) (*listener)(args...);
    }

    /// Raises a one-shot event: its listeners are dropped, and those they add wait for the next raise.
    void RaiseOnce(Args... args) {
        for (const auto& listener : std::exchange(listeners_, {})) (*listener)(args...);
    }

private:
    template <class Predicate>
    void RemoveIf(Predicate doomed) {
        std::erase_if(listeners_, [&](const auto& held) {
            if (!doomed(*held)) return false;
            *held = {};  // a raise under way still holds it
            return true;
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};
