/*
 * Owns the window and the scaled canvas inside it, and moves Qt's animations by the frame time it
 * is handed instead of the wall clock. A stage is either shown, with an ordinary window, or
 * unseen, with a render control and an OpenGL buffer that is made at the first Grab. FinishFrame
 * ends each frame by stepping the animations and then, if unseen, polishing items. Window resizes
 * go to FitCanvas, and Escape and Back presses go to the buttons on the canvas.
 */
#include "platform/engine/stage.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>
#include <QScreen>
#include <QVariantAnimation>
#include <algorithm>

#include "platform/engine/screen.h"
#include "platform/ui/button.h"

class Stage::FrameDriver : public QAnimationDriver {
public:
    void Step(float seconds) {
        if (!isRunning()) return;
        // The fraction is kept between frames: sixty steps of 1/60 s come to about 1000 ms, where
        // whole milliseconds would give 960.
        elapsed_ += seconds * 1000.0;
        advanceAnimation();
    }

    qint64 elapsed() const override { return qint64(elapsed_); }

protected:
    void start() override {
        elapsed_ = 0;
        QAnimationDriver::start();
    }

private:
    double elapsed_ = 0;
};

/// What an unseen window draws into. It is made only when a picture is asked for.
class Stage::UnseenTarget {
public:
    bool Attach(QQuickWindow& window, QQuickRenderControl& control) {
        surface_.create();
        if (!context_.create() || !MakeCurrent()) return false;
        // The window must be given the device before the control initialises, or Qt would make one
        // of its own.
        window.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&context_));
        return control.initialize();
    }

    bool MakeCurrent() { return context_.makeCurrent(&surface_); }

    QImage Draw(QQuickWindow& window, QQuickRenderControl& control) {
        MakeCurrent();
        // The buffer follows the window's size; the window must then be pointed at the new
        // texture, as the old one goes with its buffer.
        if (!buffer_ || buffer_->size() != window.size()) {
            buffer_ = std::make_unique<QOpenGLFramebufferObject>(window.size());
            window.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(buffer_->texture(), buffer_->size()));
        }
        // Qt requires this order: polishing settles the layout, sync copies the items into the
        // scene graph, and render draws that copy.
        control.polishItems();
        control.beginFrame();
        control.sync();
        control.render();
        control.endFrame();
        return buffer_->toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> buffer_;
};

QSize FitWithin(QSize wanted, QSize room) {
    if (wanted.isEmpty() || room.isEmpty()) return wanted;
    // The 1.0 keeps a small window from growing. For 2560 x 1440 in a room of 1280 x 1000 the
    // scale is min(1, 0.5, 0.69), giving 1280 x 720.
    const double scale =
        std::min({1.0, double(room.width()) / wanted.width(), double(room.height()) / wanted.height()});
    return {int(wanted.width() * scale), int(wanted.height() * scale)};
}

Stage::Stage(QSize size, bool unseen)
    : driver_(std::make_unique<FrameDriver>()),
      renderControl_(unseen ? std::make_unique<QQuickRenderControl>() : nullptr),
      window_(unseen ? std::make_unique<QQuickWindow>(renderControl_.get()) : std::make_unique<QQuickWindow>()) {
    // Installed before any animation of this stage starts, so that they all run on its time.
    driver_->install();
    if (unseen) KeepAnimationClockRunning();
    window_->setColor(Qt::black);
    window_->setMinimumSize({640, 360});
    if (const QScreen* screen = window_->screen(); screen && !unseen) {
        const QRect room = screen->availableGeometry();
        if (const QSize fitted = FitWithin(size, room.size()); fitted != size) {
            size = fitted;
            window_->setPosition(room.topLeft());
        }
    }
    window_->resize(size);
    window_->contentItem()->setSize(size);
    window_->installEventFilter(this);

    canvas_ = new Node(window_->contentItem());
    // Scaling about the top-left corner keeps the canvas's corner on the window's.
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    connect(window_.get(), &QWindow::widthChanged, this, &Stage::FitCanvas);
    connect(window_.get(), &QWindow::heightChanged, this, &Stage::FitCanvas);
    // The resize above came before the connections, so the first fit is made by hand.
    FitCanvas();

    if (unseen) {
        const auto changed = [this] { changed_ = true; };
        connect(renderControl_.get(), &QQuickRenderControl::sceneChanged, this, changed);
        connect(renderControl_.get(), &QQuickRenderControl::renderRequested, this, changed);
        // The platform gives an unseen window no focus, so it is told that it has it; items can
        // then hold active focus.
        QFocusEvent focusIn(QEvent::FocusIn);
        QCoreApplication::sendEvent(window_.get(), &focusIn);
    }
}

Stage::~Stage() {
    // The render control frees its graphics resources as it goes, which needs their context
    // current. There is no target if nothing was ever grabbed.
    if (target_) target_->MakeCurrent();
    renderControl_.reset();
}

void Stage::KeepAnimationClockRunning() {
    clockKeeper_ = std::make_unique<QVariantAnimation>();
    clockKeeper_->setDuration(1000);
    // Loops for ever, so the driver never stops for lack of animations and Step keeps counting
    // time.
    clockKeeper_->setLoopCount(-1);
    clockKeeper_->start();
}

void Stage::FinishFrame(float deltaTime) {
    driver_->Step(deltaTime);
    if (renderControl_) renderControl_->polishItems();
}

QImage Stage::Grab() {
    QImage picture = Draw();
    // Cleared after drawing, because drawing can itself signal a change.
    changed_ = false;
    return picture;
}

QImage Stage::Draw() {
    if (!renderControl_) return window_->grabWindow();
    if (!target_) {
        auto target = std::make_unique<UnseenTarget>();
        // The target is kept only once it is attached; after a failure the picture is null and the
        // next call tries again.
        if (!target->Attach(*window_, *renderControl_)) return {};
        target_ = std::move(target);
    }
    return target_->Draw(*window_, *renderControl_);
}

void Stage::Clear() {
    delete canvas_;
    // FitCanvas tests for null, as the window can still be resized after this.
    canvas_ = nullptr;
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) return false;
    // A held key counts as one press, but its repeats are swallowed too.
    if (!key->isAutoRepeat()) Button::PressEscape(canvas_);
    return true;
}

void Stage::FitCanvas() {
    if (!canvas_ || window_->size().isEmpty()) return;
    const QSizeF size = window_->size();
    // The smaller ratio fits the design size whole, and the other axis gets the surplus. A 1920 x
    // 1200 window gives min(1.5, 1.67) = 1.5 and a canvas of 1280 x 800.
    const qreal scale = std::min(size.width() / Screen::kDesignWidth, size.height() / Screen::kDesignHeight);
    canvas_->setScale(scale);
    canvas_->setSize(size / scale);
    // Pictures are drawn for the pixels they cover.
    for (QQuickItem* item : FindAll<QQuickItem>(canvas_)) {
        if (item->flags() & QQuickItem::ItemHasContents) item->update();
    }
}
