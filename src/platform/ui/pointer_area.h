#pragma once

#include "platform/engine/node.h"

/// Where the mouse or the finger is, as screen points.
struct Pointer {
    QVector2D position;
    /// The movement since the last drag event; the first one carries all of it since the press.
    QVector2D delta;
    QVector2D pressPosition;
};

/// Takes the presses that land on it, by mouse or touch, and reports them to its subclass and its template.
class PointerArea : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    PointerArea();

    /// Canvas units that a press must move to become a drag.
    TUNED(float, dragThreshold, 4)
    /// Keeps a drag from being taken over by a scroll view around the area.
    TUNED(bool, keepsDrags, false)
    OBSERVED(bool, pressed, Pressed, false)

signals:
    /// A press that was released inside the area.
    void tapped();

protected:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// Follows every press, also one that is cancelled; then comes `OnPointerClick` or `OnEndDrag`, or both.
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    bool IsDragging() const { return dragging_; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Left unaccepted, it would cancel the second of two quick taps.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override;

private:
    void MoveTo(QVector2D position);
    void Release(bool clicked);

    Pointer pointer_;
    bool dragging_ = false;
};

/// Keeps presses, the mouse wheel and Escape from whatever lies behind it.
class Blocker : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
protected:
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};
