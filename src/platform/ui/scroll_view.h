#pragma once

#include "platform/engine/node.h"

/// A view onto a larger `content` node, moved by dragging or the wheel; `KitScroll` builds one. A drag across its
/// direction goes to the scroll view around it.
class ScrollView : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(QQuickItem, flickable)
    /// The parent of what scrolls. Its length along the axis follows its children unless code sets it.
    WIRED(Node, content)
    OBSERVED(bool, horizontal, Horizontal, false)

    /// How far the view has moved from the top, or from the left, in canvas units.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    float ViewLength() const;
    void SetContentLength(float length);

    /// Vertically 1 is the top and 0 the bottom; horizontally 0 is the left.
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

protected:
    void Awake() override;

private slots:
    void OnMoved();
    void OnDraggingChanged();

private:
    bool IsDragging() const;

    float lastOffset_ = 0;
    float velocity_ = 0;
};
