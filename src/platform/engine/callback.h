#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <functional>
#include <type_traits>
#include <utility>

/// A function that belongs to an object and dies with it. Calling an empty or dead callback does nothing.
///
///     ads.ShowVideoReward("Wheel", {this, [this](bool watched) { ... }});
///     ads.ShowVideoReward("Wheel", {this, &WheelDialog::OnVideoEnded});
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `function` is a member function of `owner`, or any other callable.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method_ = QByteArray(reinterpret_cast<const char*>(&function), sizeof function);
            function_ = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            function_ = std::move(function);
        }
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_;  // the call may reassign or destroy this callback
        running(args...);
    }

    /// Empties the callback and then calls what it held, so that it runs once whatever the call does.
    void RunOnce(Args... args) { std::exchange(*this, {})(args...); }

    /// Calls it among the completions of a later frame, so that an answer never arrives inside its request.
    void Post(Args... args) const {
        if (!*this) return;
        const auto call = [callback = *this, args...] { callback(args...); };
        QMetaObject::invokeMethod(const_cast<QObject*>(Owner()), call, Qt::QueuedConnection);
    }

    explicit operator bool() const { return owner_ && function_; }
    const QObject* Owner() const { return owner_; }

    /// True when both call the same member function of the same object. No two lambdas are the same.
    bool IsSameMethod(const Callback& other) const {
        return !method_.isEmpty() && method_ == other.method_ && owner_ == other.owner_;
    }

private:
    QPointer<const QObject> owner_;
    QByteArray method_;
    std::function<void(Args...)> function_;
};
