#pragma once

#include <variant>

#include "platform/engine/node.h"

/// The root of every dialog's template: opens and closes with an animation, and tells who is waiting for that.
///
/// A dialog class names its template in `static constexpr auto kPath`. One that is opened with data declares its own
/// public member `data`, of the type it wants. An instance is reused within a scene, so `OnShow` resets what it must.
class BaseDialog : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// What the animations scale; the whole dialog fades.
    WIRED(Node, panel)
    TUNED(float, transitionTime, 0.2f)

    std::monostate data;

    /// `callback` runs when the opening animation has ended.
    virtual void OnShow(Callback<> callback);
    virtual void OnHide();
    /// Closes the dialog; nothing happens when it is not open.
    virtual void OnCloseDialog();
    Q_INVOKABLE virtual void ClickCloseDialog();
    /// From `OnShow` until it starts to close. A closing dialog takes no input.
    bool IsOpen() const { return open_; }

    /// One-shot: closing has been asked for through `OnCloseDialog`.
    Event<> OnClosing;
    /// One-shot: the closing animation has ended.
    Event<> OnClosed;

protected:
    /// An override gives its tweens `panel` as target or id, so that showing and hiding stop each other.
    virtual void AnimationShow();
    virtual void OnCompleteShow();
    virtual void AnimationHide();
    virtual void OnCompleteHide();
    void componentComplete() override;

private:
    Callback<> callbackShow_;
    bool open_ = false;
};
