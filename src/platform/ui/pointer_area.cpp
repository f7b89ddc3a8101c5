/*
 * Turns mouse events into a press, drag and click sequence. `pointer_` and `dragging_` carry the
 * state between events, and both a release and a lost grab end in `Release`.
 */
#include "platform/ui/pointer_area.h"

#include "platform/engine/screen.h"

// Qt turns the first finger's touches into these mouse events.
PointerArea::PointerArea() {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    const QVector2D position = Screen::FromWindow(event->scenePosition());
    pointer_ = {position, {}, position};
    setKeepMouseGrab(keepsDrags);
    SetPressed(true);
    OnPointerDown(pointer_);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    MoveTo(Screen::FromWindow(event->scenePosition()));
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    MoveTo(Screen::FromWindow(event->scenePosition()));
    Release(contains(event->position()));
}

void PointerArea::mouseUngrabEvent() {
    Release(false);
}

void PointerArea::MoveTo(QVector2D position) {
    if (!Pressed() || position == pointer_.position) return;
    // Returns without storing the position, so the first delta keeps the whole way: with a
    // threshold of 4, moves to 3 and then 6 report one delta of 6.
    if (!dragging_ && (position - pointer_.pressPosition).length() < dragThreshold) return;
    pointer_.delta = position - std::exchange(pointer_.position, position);
    if (!std::exchange(dragging_, true)) OnBeginDrag(pointer_);
    // `OnBeginDrag` may have ended the press.
    if (Pressed()) OnDrag(pointer_);
}

void PointerArea::Release(bool clicked) {
    if (!Pressed()) return;
    // Cleared first, so that a lost grab following the release finds nothing left to do.
    SetPressed(false);
    if (IsDestroyed()) return;
    OnPointerUp(pointer_);
    if (clicked) {
        OnPointerClick(pointer_);
        emit tapped();
    }
    if (std::exchange(dragging_, false)) OnEndDrag(pointer_);
}
