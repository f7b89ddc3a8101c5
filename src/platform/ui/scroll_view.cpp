/*
 * Translates between the Flickable's raw content position and an offset counted from the reading
 * side. `fromRight_` selects the side, and `lastOffset_` remembers the offset so that it can be
 * restored when a width or the language changes. Movement of the Flickable comes back through
 * `OnMoved`, which updates the velocity and raises the events.
 */
#include "platform/ui/scroll_view.h"

#include "platform/engine/clock.h"
#include "platform/engine/terms.h"

// Flickable has no public C++ class, so this file alone speaks to it by name.

float ScrollView::Offset() const {
    const float moved = flickable->property(Horizontal() ? "contentX" : "contentY").toFloat();
    // With content 1000 wide in a view of 300, the maximum is 700, so a `contentX` of 700 is
    // offset 0 when counting from the right.
    return fromRight_ ? MaxOffset() - moved : moved;
}
void ScrollView::SetOffset(float offset) {
    flickable->setProperty(Horizontal() ? "contentX" : "contentY", fromRight_ ? MaxOffset() - offset : offset);
}
float ScrollView::MaxOffset() const {
    return std::max(0.0f, content->Size()[Horizontal() ? 0 : 1] - ViewLength());
}
float ScrollView::ViewLength() const {
    return Size()[Horizontal() ? 0 : 1];
}

void ScrollView::SetContentLength(float length) {
    if (Horizontal())
        content->setWidth(length);
    else
        content->setHeight(length);
}

QPointF ScrollView::PlaceAlong(float offset, float length) const {
    if (!Horizontal()) return {0, offset};
    // Counted from the right in content 1000 wide, a child at offset 100 with length 200 gets x
    // 700.
    return {fromRight_ ? content->Size().x() - offset - length : offset, 0};
}

float ScrollView::NormalizedPosition() const {
    // Content that fits has no travel; it counts as being at its start, which avoids dividing by
    // zero.
    const float travelled = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return Horizontal() ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    SetOffset((Horizontal() ? position : 1 - position) * MaxOffset());
}

float ScrollView::Velocity() const {
    // `velocity_` keeps its last value after the content stops, hence the check.
    return flickable->property("moving").toBool() ? velocity_ : 0;
}
void ScrollView::StopMovement() {
    QMetaObject::invokeMethod(flickable, "cancelFlick");
}

void ScrollView::Awake() {
    connect(flickable, Horizontal() ? SIGNAL(contentXChanged()) : SIGNAL(contentYChanged()), SLOT(OnMoved()));
    connect(flickable, SIGNAL(draggingChanged()), SLOT(OnDraggingChanged()));
    if (!Horizontal()) return;
    // A new width changes which offset the same `contentX` stands for when counting from the
    // right, so the offset has to be applied again.
    const auto keepFromRight = [this] {
        if (fromRight_) KeepOffset();
    };
    connect(content, &QQuickItem::widthChanged, this, keepFromRight);
    connect(this, &QQuickItem::widthChanged, this, keepFromRight);
    Terms::Instance().onLanguageChanged.Add(this, &ScrollView::FollowReading);
    FollowReading();
}

void ScrollView::KeepOffset() {
    // Held in a local because `SetOffset` can run `OnMoved`, which overwrites `lastOffset_`.
    const float kept = std::clamp(lastOffset_, 0.0f, MaxOffset());
    SetOffset(kept);
    lastOffset_ = kept;
}

void ScrollView::FollowReading() {
    const bool fromRight = Terms::Instance().RightToLeft();
    if (fromRight == fromRight_) return;
    // Must be read before the side changes. The number is kept, not the place: offset 100 of 700
    // moves `contentX` from 100 to 600.
    lastOffset_ = Offset();
    fromRight_ = fromRight;
    KeepOffset();
    onDirectionChanged();
}

void ScrollView::OnMoved() {
    const float moved = Offset() - std::exchange(lastOffset_, Offset());
    // The lower bound on the time step keeps a very short frame from producing a huge velocity.
    velocity_ = moved / std::max(Clock::DeltaTime(), Clock::kFixedStep);
    onValueChanged(NormalizedPosition());
    if (IsDragging()) onDrag();
}

void ScrollView::OnDraggingChanged() {
    if (IsDragging())
        onBeginDrag();
    else
        onEndDrag();
}

bool ScrollView::IsDragging() const {
    return flickable->property("dragging").toBool();
}

