#pragma once

#include <QQuickRenderControl>
#include <QQuickWindow>
#include <memory>

#include "platform/engine/node.h"

class QVariantAnimation;

/// The largest size of the same shape as `wanted` that fits inside `room`, never larger than `wanted`; a window opened
/// at it stays whole on a screen smaller than the game's own size.
QSize FitWithin(QSize wanted, QSize room);

/// The window, real or unseen, with the canvas scaled to fill it. It also makes QML animations follow the frame clock.
class Stage : public QObject {
public:
    Stage(QSize size, bool unseen);
    ~Stage() override;

    QQuickWindow* Window() const { return window_.get(); }
    Node* Canvas() const { return canvas_; }

    /// Advances the QML animations and, with no window to do it, lays the items out.
    void FinishFrame(float deltaTime);
    QImage Grab();
    /// Whether anything has changed since the last picture, so that a window would draw again; a real window is not
    /// watched, and always has.
    bool HasChanged() const { return changed_ || !renderControl_; }
    /// Deletes every node.
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class FrameDriver;
    class UnseenTarget;

    QImage Draw();
    void FitCanvas();
    /// Qt stops the frame driver whenever every running animation is a pause, or none runs, and then times the
    /// pauses by the machine's clock, so that a world stepped by hand would end a pause after a number of frames that
    /// depends on the machine's speed. One endless animation keeps the driver, and so every pause, on the frames.
    void KeepAnimationClockRunning();

    std::unique_ptr<FrameDriver> driver_;
    std::unique_ptr<QVariantAnimation> clockKeeper_;
    std::unique_ptr<UnseenTarget> target_;
    std::unique_ptr<QQuickRenderControl> renderControl_;
    std::unique_ptr<QQuickWindow> window_;
    Node* canvas_ = nullptr;
    bool changed_ = true;
};
