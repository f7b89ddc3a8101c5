/*
 * Moves values over time and plays timelines of such moves. Each factory makes a TweenState,
 * registers it with the world's TweenRunner and returns a handle to it, so a tween runs on when
 * the handle is dropped. Once a frame Advance adds to `elapsed` and calls Seek, which finds the
 * loop cycle and has Show write a value or walk the steps. A sequence is a state with steps and no
 * setter; it seeks its nested tweens by its own playhead, and the runner lets go of them.
 * Callbacks may stop or start tweens at any point, so liveness is checked again after calls out.
 */
#include "platform/engine/tween.h"

#include <QQuickItem>
#include <QVector4D>
#include <cmath>

#include "platform/engine/tween_runner.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

/// A tween moves a value from `from` to `to`; a sequence has `steps` instead.
struct TweenState {
    /// Frame times are inexact: sixty of them must still make a second.
    static constexpr double kSlack = 1e-5;

    // Holds either a tween or a call. `done` keeps a finished step from running again within the
    // same cycle.
    struct Step {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> call;
        bool done = false;
    };
    /// One move of the playhead. A callback may stop `root`, which ends the move.
    struct Pass {
        // The outermost tween being moved. It is passed down through nested sequences, so that
        // stopping it halts every level.
        const TweenState& root;
        bool silent = false;
    };

    QPointer<const QObject> target;
    // The outer optional tells a tween that was given no id from one whose id object has since
    // been deleted; only the second is dead.
    std::optional<QPointer<const QObject>> id;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    Tween::Loop loopKind = Tween::Loop::Restart;
    QEasingCurve ease = QEasingCurve::OutQuad;
    Callback<> onComplete;

    std::function<QVector4D()> get;
    std::function<void(QVector4D)> set;
    // Empty until From sets it or the first value is shown, so a delayed tween starts from where
    // its target is when the delay is over.
    std::optional<QVector4D> from;
    QVector4D to;

    std::vector<Step> steps;
    double lastAppendedAt = 0;

    double elapsed = 0;
    int cycle = 0;
    bool stopped = false;
    bool nested = false;
    bool unscaled = false;

    bool IsAlive() const { return !stopped && target && (!id || *id); }
    /// A tween that never ends holds still while its item is out of sight, so that a closed screen costs nothing, and
    /// goes on from there when the item is shown again. One that ends runs to its end out of sight too: its callbacks
    /// may pay a reward or close a screen.
    bool IsHeld() const { return loops == Tween::kForever && (IsOutOfSight(target) || (id && IsOutOfSight(*id))); }
    // A nested tween belongs to its sequence alone, so Kill on its target leaves the step running.
    bool BelongsTo(const QObject* owner) const {
        return IsAlive() && !nested && (target == owner || (id && *id == owner));
    }
    // An endless tween counts as one cycle here, which is the room it takes in a sequence.
    double Length() const { return delay + duration * std::max(loops, 1); }

    /// Shows the state at `time`, and tells whether that is the end.
    bool Seek(double time, Pass pass) {
        time -= delay;
        if (time < -kSlack) return false;
        // The test for a zero duration comes first and also keeps the division on the next line
        // from dividing by zero; such a tween ends at once, even one set to loop forever.
        const bool ended = duration <= 0 || (loops != Tween::kForever && time >= duration * loops - kSlack);
        const int newCycle = ended ? std::max(loops, 1) - 1 : int(time / duration);
        // A frame seldom lands on the boundary of a cycle, so the old cycle is first shown at its
        // end, which also runs the steps it had left. With duration 0.5 and time 0.7, the state is
        // shown at 0.5, `cycle` becomes 1, the steps are rewound, and 0.2 of the new cycle is
        // shown. On a Yoyo that new cycle runs backwards, so it shows 0.5 - 0.2 = 0.3.
        if (newCycle > cycle) {
            Show(IsReversed() ? 0 : duration, pass);
            cycle = newCycle;
            Rewind();
        }
        const double within = ended ? duration : time - cycle * duration;
        Show(IsReversed() ? duration - within : within, pass);
        return ended;
    }

    void AddStep(Step step) {
        // The tween's length is read now, so its delay, duration and loops must be set before it
        // is added.
        duration = std::max(duration, step.at + (step.tween ? step.tween->Length() : 0));
        // upper_bound puts a step after others of the same time, so steps due together run in the
        // order they were added.
        steps.insert(std::ranges::upper_bound(steps, step.at, {}, &Step::at), std::move(step));
    }

private:
    static bool IsOutOfSight(const QObject* owner) {
        const auto* item = qobject_cast<const QQuickItem*>(owner);
        return item && !item->isVisible();
    }

    bool IsReversed() const { return loopKind == Tween::Loop::Yoyo && cycle % 2 == 1; }

    // Makes every step due again for the next cycle, down through nested sequences. The start
    // values in `from` stay, so each cycle repeats the same path.
    void Rewind() {
        for (Step& step : steps) {
            step.done = false;
            if (!step.tween) continue;
            step.tween->cycle = 0;
            step.tween->Rewind();
        }
    }

    void Show(double time, Pass pass) {
        // A nested tween whose own target is gone shows nothing, but Seek still reports its end by
        // time, so the sequence moves on.
        if (!IsAlive() || !pass.root.IsAlive()) return;
        if (set)
            ShowValue(time);
        else if (IsReversed())
            ShowStepsBackwards(time, pass);
        else
            ShowSteps(time, pass);
    }

    void ShowValue(double time) {
        // The end is set to `to` itself rather than calculated, so no rounding is left over and a
        // zero duration never reaches the division.
        if (!from) from = get();
        set(time >= duration ? to : *from + (to - *from) * float(ease.valueForProgress(time / duration)));
    }

    void ShowSteps(double time, Pass pass) {
        for (size_t i = 0; i < steps.size() && steps[i].at <= time + kSlack && pass.root.IsAlive(); ++i) {
            if (steps[i].done) continue;
            // A copy, because the call may add steps to this sequence and so move the vector's
            // contents.
            const Step step = steps[i];
            // A tween step is sought each frame until it reports its end, and only then counts as
            // done. A call step has no tween and is done as soon as the playhead reaches it.
            if (step.tween && !step.tween->Seek(time - step.at, pass)) continue;
            steps[i].done = true;
            if (pass.silent || !pass.root.IsAlive()) continue;
            if (step.tween)
                step.tween->onComplete();
            else if (step.call)
                step.call();
        }
    }

    // Plays a Yoyo's return. Calls are skipped and nested tweens are sought silently, so callbacks
    // run only on the way forward.
    void ShowStepsBackwards(double time, Pass pass) {
        // Steps still ahead go to their start first, so that the one under the playhead has the last word.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            // The playhead has not come back to this step yet, so it stays at its end values.
            if (!step->tween || time > step->at + step->tween->Length()) continue;
            // Raising the time to the delay makes a step that the playhead has passed show its
            // exact start. For a step at 0.5 and a playhead at 0.4 the difference is -0.1, which
            // Seek would ignore, leaving the value a little short of its start.
            step->tween->Seek(std::max(time - step->at, step->tween->delay), {pass.root, true});
        }
    }
};

namespace {

// Registers the tween at once, but it first moves in a later Advance, so the calls chained onto
// the factory take effect before any value changes.
std::shared_ptr<TweenState> StartState(const QObject* target) {
    auto state = World::Local<TweenRunner>().tweens.emplace_back(std::make_shared<TweenState>());
    state->target = target;
    return state;
}

QVector4D Pack(float value) {
    return {value, value, value, value};
}
QVector4D Pack(QVector2D value) {
    return QVector4D(value);
}
QVector4D Pack(QColor value) {
    return {value.redF(), value.greenF(), value.blueF(), value.alphaF()};
}

template <class Value>
Value Unpack(QVector4D packed) {
    // Easing curves such as OutBack overshoot, and a colour channel must stay between 0 and 1.
    const auto channel = [&packed](int index) { return std::clamp(packed[index], 0.0f, 1.0f); };
    if constexpr (std::is_same_v<Value, float>)
        return packed.x();
    else if constexpr (std::is_same_v<Value, QVector2D>)
        return packed.toVector2D();
    else
        return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

/// `get` and `set` take the target first, as member functions do.
template <class Target, class Value, class Get, class Set>
std::shared_ptr<TweenState> Animate(Target* target, Value to, float seconds, Get get, Set set) {
    auto state = StartState(target);
    state->duration = seconds;
    state->to = Pack(to);
    // Both lambdas hold the bare pointer. Show and From check IsAlive before calling them, so they
    // never run after the target is deleted.
    state->get = [=] { return Pack(std::invoke(get, target)); };
    state->set = [=](QVector4D packed) { std::invoke(set, target, Unpack<Value>(packed)); };
    return state;
}

/// Animates one axis of a two-dimensional value, and leaves the other to whoever else moves it.
template <class Get, class Set>
std::shared_ptr<TweenState> AnimateAxis(Node* node, int axis, float to, float seconds, Get get, Set set) {
    const auto setAxis = [=](Node* target, float value) {
        // The other axis is read afresh on each write, so a ScaleX and a ScaleY can run on one
        // node together.
        QVector2D both = std::invoke(get, target);
        both[axis] = value;
        std::invoke(set, target, both);
    };
    return Animate(
        node, to, seconds, [=](Node* target) { return std::invoke(get, target)[axis]; }, setAxis);
}

constexpr auto kSetScale = qOverload<QVector2D>(&Node::SetLocalScale);

}  // namespace

void TweenRunner::Advance(float deltaTime, float unscaledDeltaTime) {
    // Nested tweens leave the runner here; their sequence's steps keep them alive.
    std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
    // Runs over a copy, since setters and callbacks may start tweens and so grow the vector. Those
    // first move in the next frame.
    for (const auto& tween : std::vector(tweens)) {
        if (tween->IsHeld()) continue;
        tween->elapsed += tween->unscaled ? unscaledDeltaTime : deltaTime;
        if (!tween->Seek(tween->elapsed, {*tween}) || !tween->IsAlive()) continue;
        // Marked as stopped before the callback, so IsPlaying is already false inside it and a
        // Kill there does nothing more to this tween.
        tween->stopped = true;
        tween->onComplete();
    }
}

Tween Tween::Scale(Node* node, float to, float seconds) {
    return Scale(node, {to, to}, seconds);
}
Tween Tween::Scale(Node* node, QVector2D to, float seconds) {
    return Tween(Animate(node, to, seconds, &Node::LocalScale, kSetScale));
}
Tween Tween::ScaleX(Node* node, float to, float seconds) {
    return Tween(AnimateAxis(node, 0, to, seconds, &Node::LocalScale, kSetScale));
}
Tween Tween::ScaleY(Node* node, float to, float seconds) {
    return Tween(AnimateAxis(node, 1, to, seconds, &Node::LocalScale, kSetScale));
}

Tween Tween::LocalMove(Node* node, QVector2D to, float seconds) {
    return Tween(Animate(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition));
}

Tween Tween::LocalMoveX(Node* node, float to, float seconds) {
    return Tween(Animate(
        node, to, seconds, [](Node* moved) { return moved->LocalPosition().x(); }, &Node::SetLocalX));
}

Tween Tween::LocalMoveY(Node* node, float to, float seconds) {
    return Tween(Animate(
        node, to, seconds, [](Node* moved) { return moved->LocalPosition().y(); }, &Node::SetLocalY));
}

Tween Tween::Move(Node* node, QVector2D to, float seconds) {
    return Tween(Animate(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition));
}

Tween Tween::MoveX(Node* node, float to, float seconds) {
    return Tween(AnimateAxis(node, 0, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition));
}

Tween Tween::MoveY(Node* node, float to, float seconds) {
    return Tween(AnimateAxis(node, 1, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition));
}

Tween Tween::Rotate(Node* node, float degrees, float seconds) {
    return Tween(Animate(node, degrees, seconds, &Node::Rotation, &Node::SetRotation));
}
Tween Tween::Fade(Node* node, float alpha, float seconds) {
    return Tween(Animate(node, alpha, seconds, &Node::Alpha, &Node::SetAlpha));
}
Tween Tween::Tint(Graphic* graphic, QColor to, float seconds) {
    return Tween(Animate(graphic, to, seconds, &Graphic::Color, &Graphic::SetColor));
}

Tween Tween::Fill(Picture* picture, float to, float seconds) {
    return Tween(Animate(picture, to, seconds, &Picture::FillAmount, &Picture::SetFillAmount));
}

Tween Tween::Type(Label* label, const QString& text, float seconds) {
    label->SetText({});
    return Value(label, 0, 1, seconds, [label, text](float progress) {
        // Progress 0.25 of a ten-letter text is 2.5, which rounds to three letters.
        label->SetText(text.left(int(std::lround(progress * float(text.size())))));
    });
}

// The owner is never written to; it only decides how long the tween lives and, for an endless one,
// whether it is held.
Tween Tween::Value(const QObject* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween(Animate(
        owner, to, seconds, [from](auto) { return from; }, [set](auto, float value) { set(value); }));
}

// The tween itself runs from 0 to 1, because a float cannot hold large whole numbers. At 1 the
// target is passed on untouched, since even a double is inexact beyond 2^53. An easing that
// overshoots the end is held at `to`.
Tween Tween::Count(const QObject* owner, qint64 from, qint64 to, float seconds, std::function<void(qint64)> set) {
    return Value(owner, 0, 1, seconds, [=](float progress) {
        set(progress >= 1 ? to : from + std::llround((double(to) - double(from)) * progress));
    });
}

Tween& Tween::From(float value) {
    // Filling both axes serves single numbers as well, since those read only x.
    return From({value, value});
}

Tween& Tween::From(QVector2D value) {
    state_->from = Pack(value);
    // Written at once, so that the target waits out a delay at the start value.
    if (state_->set && state_->IsAlive()) state_->set(*state_->from);
    return *this;
}

Tween& Tween::Ease(const QEasingCurve& curve) {
    state_->ease = curve;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::Unscaled() {
    state_->unscaled = true;
    return *this;
}

Tween& Tween::Loops(int count, Loop kind) {
    state_->loops = count;
    state_->loopKind = kind;
    return *this;
}

Tween& Tween::Id(const QObject* id) {
    state_->id = id;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    state_->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return state_ && state_->IsAlive();
}

void Tween::Stop(bool complete) {
    if (!IsPlaying()) return;
    // Keeps the state alive in case a setter run by Seek destroys this handle.
    const auto state = state_;
    // An endless tween has no end to jump to, so it stops where it is. A Yoyo of two loops ends
    // back at its start value.
    if (complete && state->loops != kForever) state->Seek(state->Length(), {*state, true});
    state->stopped = true;
}

void Tween::Kill(const QObject* owner, bool complete) {
    const auto& tweens = World::Local<TweenRunner>().tweens;
    // The count is taken beforehand, so tweens started by a setter during the loop are spared.
    // Indexing stays valid if the vector grows, and the temporary handle holds its own share of
    // the state.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->BelongsTo(owner)) Tween(tweens[i]).Stop(complete);
    }
}

bool Tween::IsTweening(const QObject* owner) {
    return std::ranges::any_of(World::Local<TweenRunner>().tweens,
                               [owner](const auto& tween) { return tween->BelongsTo(owner); });
}

Sequence::Sequence(const QObject* owner) : Tween(StartState(owner)) {}

// Starts at the end of the whole timeline, not of the last step: after Append of 0.2 and Join of
// 0.5, the next Append begins at 0.5.
Sequence& Sequence::Append(const Tween& tween) {
    state_->lastAppendedAt = state_->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(state_->lastAppendedAt, tween);
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    // Takes the tween out of the runner's hands. From now on its time comes from the sequence,
    // whose clock and time scale it follows.
    tween.state_->nested = true;
    state_->AddStep({at, tween.state_, {}});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The gap counts as the last thing appended, so a Join after it starts when the gap does:
    // after Append of 0.2 and an interval of 2, at 0.2, while an Append would start at 2.2.
    state_->lastAppendedAt = state_->duration;
    state_->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    state_->lastAppendedAt = state_->duration;
    return InsertCallback(state_->duration, std::move(call));
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> call) {
    state_->AddStep({at, nullptr, std::move(call)});
    return *this;
}
