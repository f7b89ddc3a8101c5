#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QVector2D>
#include <functional>
#include <memory>

#include "platform/engine/callback.h"

class Graphic;
class Label;
class Node;
class Picture;
struct TweenState;

/// A handle to a value that moves over time. It starts by itself, eases out-quad unless told, and ends with its target.
/// One that loops forever holds still while its target or id is an item out of sight.
///
///     Tween::Scale(panel, 1, 0.2f).From(0).Ease(QEasingCurve::OutBack).OnComplete(this, &Dialog::OnOpened);
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    // Each of these starts from where its target is when the tween begins to run.
    static Tween Scale(Node* node, float to, float seconds);
    static Tween Scale(Node* node, QVector2D to, float seconds);
    static Tween ScaleX(Node* node, float to, float seconds);
    static Tween ScaleY(Node* node, float to, float seconds);
    static Tween LocalMove(Node* node, QVector2D to, float seconds);
    static Tween LocalMoveX(Node* node, float to, float seconds);
    static Tween LocalMoveY(Node* node, float to, float seconds);
    /// In interface world units.
    static Tween Move(Node* node, QVector2D to, float seconds);
    static Tween MoveX(Node* node, float to, float seconds);
    static Tween MoveY(Node* node, float to, float seconds);
    /// To exactly this angle, anticlockwise: 720 is two turns.
    static Tween Rotate(Node* node, float degrees, float seconds);
    static Tween Fade(Node* node, float alpha, float seconds);
    static Tween Tint(Graphic* graphic, QColor to, float seconds);
    static Tween Fill(Picture* picture, float to, float seconds);
    /// Types this text into the label, a character at a time, from an empty label.
    static Tween Type(Label* label, const QString& text, float seconds);
    /// Any other value.
    static Tween Value(const QObject* owner, float from, float to, float seconds, std::function<void(float)> set);
    /// A whole number, exact at both ends however large.
    static Tween Count(const QObject* owner, qint64 from, qint64 to, float seconds, std::function<void(qint64)> set);

    /// Puts the target at this start value now.
    Tween& From(float value);
    Tween& From(QVector2D value);
    Tween& Ease(const QEasingCurve& curve);
    Tween& Delay(float seconds);
    /// Runs on the frame time before the time scale, so that a paused game does not hold it.
    Tween& Unscaled();
    Tween& Loops(int count, Loop kind = Loop::Restart);
    /// A second owner: `Kill(id)` stops the tween, and so does the end of `id`.
    Tween& Id(const QObject* id);
    template <class Owner, class Function>
    Tween& OnComplete(Owner* owner, Function function) {
        return OnComplete(Callback<>(owner, std::move(function)));
    }
    Tween& OnComplete(Callback<> callback);

    bool IsPlaying() const;
    /// With `complete`, jumps to the end values first. Either way no callback runs.
    void Stop(bool complete = false);
    /// Stops every tween and sequence whose target, owner or id is `owner`.
    static void Kill(const QObject* owner, bool complete = false);
    static bool IsTweening(const QObject* owner);

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    std::shared_ptr<TweenState> state_;
};

/// Tweens and calls on one timeline. Its steps stop only with it.
///
///     Sequence(this).Append(Tween::Fade(toast, 1, 0.2f)).AppendInterval(2).AppendCallback([this] { Hide(); });
class Sequence : public Tween {
public:
    explicit Sequence(const QObject* owner);

    Sequence& Append(const Tween& tween);
    /// Starts together with the step appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(double at, std::function<void()> call);
};
