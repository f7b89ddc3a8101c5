#pragma once

#include "platform/engine/node.h"

/// A view onto a larger `content` node, moved by dragging or the wheel; `KitScroll` builds one. A drag across its
/// direction goes to the scroll view around it. A sideways view starts at the reading side: for a right-to-left reader
/// its offsets count from the right, and its content is laid out from the right (`PlaceAlong`).
class ScrollView : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(QQuickItem, flickable)
    /// The parent of what scrolls. Its length along the axis follows its children unless code sets it.
    WIRED(Node, content)
    OBSERVED(bool, horizontal, Horizontal, false)

    /// How far the view has moved from the top, or from the reading side, in canvas units.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    float ViewLength() const;
    void SetContentLength(float length);

    /// Where a child of the content goes that lies `offset` from the content's start (as `Offset` counts) and is
    /// `length` long along the axis; the content's length must be set first.
    QPointF PlaceAlong(float offset, float length) const;

    /// Vertically 1 is the top and 0 the bottom; horizontally 0 is the reading side.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Canvas units a second by which the player's drag or fling changes the offset.
    float Velocity() const;
    void StopMovement();

    /// Raised with the normalized position whenever the content moves, also from code.
    Event<float> onValueChanged;
    Event<> onBeginDrag;
    Event<> onDrag;
    Event<> onEndDrag;
    /// Raised when a sideways view turns to count from the other side, after it kept what was in view.
    Event<> onDirectionChanged;

protected:
    void Awake() override;

private slots:
    void OnMoved();
    void OnDraggingChanged();

private:
    bool IsDragging() const;
    /// Keeps the part that was in view after the content changed length.
    void KeepOffset();
    void FollowReading();

    float lastOffset_ = 0;
    // The side that offsets count from. It turns only with the language, so that a length that changes on the way
    // (a shelf's margin follows the language too) is measured from the side the view still shows.
    bool fromRight_ = false;
    float velocity_ = 0;
};
