/*
 * Gives Qt Quick items a life cycle, positions measured from the parent's centre with y upwards,
 * and routines that stop when the node is hidden. A completed node waits for the world to wake it;
 * Wake calls Awake on children before parents, and then RefreshEnabled works out whether each is
 * switched on, as it does again when visibility or the behaviour flag changes. A position that has
 * been set is kept as an offset, and Place applies it again when the node or its parent changes
 * size. Destroy switches the node off at once and leaves the deletion to the world.
 */
#include "platform/engine/node.h"

#include <QMatrix4x4>

#include "platform/engine/routine_runner.h"
#include "platform/engine/screen.h"
#include "platform/engine/world.h"

/// A scale about the node's centre that differs between the axes, which Qt's own `scale` cannot.
class Stretch : public QQuickTransform {
public:
    explicit Stretch(Node* node) : QQuickTransform(node), node_(node) { appendToItem(node); }

    QVector2D Factors() const { return factors_; }
    void SetFactors(QVector2D factors) {
        factors_ = factors;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        // Moving the centre to the origin and back keeps it in place: at a factor of 2, the left
        // edge of a node 100 wide goes from 0 to -50, and 50 stays 50.
        const QVector3D centre(node_->Size() / 2);
        matrix->translate(centre);
        matrix->scale(factors_.x(), factors_.y());
        matrix->translate(-centre);
    }

private:
    Node* node_;
    QVector2D factors_{1, 1};
};

namespace {

QPointF MiddleOf(const QQuickItem* item) {
    return item ? QPointF(item->width(), item->height()) / 2 : QPointF();
}

QVector2D FlipY(QPointF offset) {
    return {float(offset.x()), float(-offset.y())};
}

QVector2D ScreenPointIn(const QQuickItem* item, QVector2D point) {
    return item ? FlipY(item->mapFromScene(Screen::ToWindow(point)) - MiddleOf(item)) : point;
}

void CollectChildrenFirst(QQuickItem* item, std::vector<QPointer<Node>>& nodes) {
    for (QQuickItem* child : item->childItems()) CollectChildrenFirst(child, nodes);
    if (auto* node = qobject_cast<Node*>(item)) nodes.emplace_back(node);
}

}  // namespace

Node::Node(QQuickItem* parent) : QQuickItem(parent) {}

Node::~Node() {
    StopAllRoutines();
    if (destroyed_) return;
    // Qt is about to detach the children, which must not take that for being switched on or off.
    for (Node* node : FindAll<Node>(this)) {
        // With both flags set this way RefreshEnabled finds no change and returns before calling
        // OnEnable or OnDisable.
        node->destroyed_ = true;
        node->enabled_ = false;
    }
}

void Node::Wake(QQuickItem* root) {
    std::vector<QPointer<Node>> nodes;
    CollectChildrenFirst(root, nodes);
    for (const auto& node : nodes) {
        if (node && !std::exchange(node->awake_, true)) node->Awake();
    }
    for (const auto& node : nodes) {
        if (node) node->RefreshEnabled();
    }
}

void Node::Destroy() {
    if (std::exchange(destroyed_, true)) return;
    World::Current().DeleteLater(this);
    SetActive(false);
    RefreshEnabled();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::SetActive(bool active) {
    activeSelf_ = active && !destroyed_;
    setVisible(activeSelf_);
}

bool Node::IsActiveSelf() const {
    // Qt's isVisible is false under a hidden parent whatever the item's own setting, so the
    // remembered one answers there.
    return parentItem() && !parentItem()->isVisible() ? activeSelf_ : isVisible();
}

void Node::SetBehaviourEnabled(bool enabled) {
    behaviourEnabled_ = enabled;
    RefreshEnabled();
}

void Node::SetParent(QQuickItem* parent) {
    // The QObject parent owns the node and the parent item displays it; Qt keeps the two apart.
    setParent(parent);
    setParentItem(parent);
    SetAsLastSibling();
}

void Node::FillParent() {
    property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(parentItem()));
}

void Node::SetAsLastSibling() {
    if (!parentItem()) return;
    if (const QQuickItem* last = parentItem()->childItems().constLast(); last != this) stackAfter(last);
    parentItem()->polish();
}

void Node::SetAsFirstSibling() {
    if (!parentItem()) return;
    if (const QQuickItem* first = parentItem()->childItems().constFirst(); first != this) stackBefore(first);
    parentItem()->polish();
}

QVector2D Node::LocalPosition() const {
    // A node of 20 by 20 at (40, 10) in a parent of 100 by 100 has its middle at (50, 20), which
    // is (0, 30) from the parent's.
    return FlipY(position() + MiddleOf(this) - MiddleOf(parentItem()));
}

void Node::SetLocalPosition(QVector2D position) {
    localX_ = position.x();
    SetLocalY(position.y());
}

void Node::SetLocalX(float x) {
    localX_ = x;
    Place();
}

void Node::SetLocalY(float y) {
    localY_ = y;
    Place();
}

QVector2D Node::WorldPosition() const {
    return Screen::ToWorld(ScreenPosition());
}
void Node::SetWorldPosition(QVector2D position) {
    SetScreenPosition(Screen::FromWorld(position));
}
QVector2D Node::ScreenPosition() const {
    return Screen::FromWindow(mapToScene(MiddleOf(this)));
}
void Node::SetScreenPosition(QVector2D point) {
    SetLocalPosition(ScreenPointIn(parentItem(), point));
}
QVector2D Node::ScreenToLocal(QVector2D point) const {
    return ScreenPointIn(this, point);
}

QVector2D Node::LocalScale() const {
    return (stretch_ ? stretch_->Factors() : QVector2D(1, 1)) * float(scale());
}

void Node::SetLocalScale(QVector2D scale) {
    // An even scale uses Qt's own property; an uneven one goes to the Stretch, with Qt's at 1.
    // Once made, the Stretch stays and is reset to (1, 1) for even scales, so LocalScale can
    // multiply the two.
    const bool uniform = scale.x() == scale.y();
    if (!uniform && !stretch_) stretch_ = new Stretch(this);
    if (stretch_) stretch_->SetFactors(uniform ? QVector2D(1, 1) : scale);
    setScale(uniform ? scale.x() : 1);
}

void Node::SetTakesInput(bool takesInput) {
    takesInput_ = takesInput;
    RefreshInput();
}

RoutineHandle Node::StartRoutine(Routine routine) {
    if (!IsActive() || destroyed_) return {};
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Held as a copy, because routines_ may grow or be emptied if Begin leads to other routines
    // starting or stopping.
    const RoutineHandle handle = routines_.emplace_back(World::Local<RoutineRunner>().Add(std::move(routine)));
    RoutineRunner::Begin(handle);
    return handle;
}

void Node::StopAllRoutines() {
    for (RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Node::componentComplete() {
    QQuickItem::componentComplete();
    World::Current().WakeLater(this);
}

void Node::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged) {
        activeSelf_ = IsActiveSelf();
        if (!isVisible()) StopAllRoutines();
        RefreshEnabled();
    } else if (change == ItemOpacityHasChanged) {
        RefreshInput();
    } else if (change == ItemParentHasChanged && parentWidth_) {
        // Disconnected handles test false, which makes Place connect to the new parent.
        disconnect(parentWidth_);
        disconnect(parentHeight_);
        Place();
    }
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // Place moves the node and so leads back here, but with the size unchanged, which ends it.
    if (now.size() != before.size()) Place();
}

void Node::RefreshEnabled() {
    const bool enabled = awake_ && behaviourEnabled_ && !destroyed_ && isVisible();
    // Recorded before the callbacks, so one that leads back here sees the new state and does not
    // repeat.
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (enabled) {
        World::Current().Enlist(this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Node::RefreshInput() {
    // Qt's own enabled flag governs input here and is separate from enabled_; a node faded to 0
    // takes none.
    setEnabled(takesInput_ && opacity() > 0);
}

void Node::FollowParentSize() {
    parentWidth_ = connect(parentItem(), &QQuickItem::widthChanged, this, &Node::Place);
    parentHeight_ = connect(parentItem(), &QQuickItem::heightChanged, this, &Node::Place);
}

void Node::Place() {
    // A node with no offset set is left to its anchors or its own x and y.
    if (!localX_ && !localY_) return;
    if (parentItem() && !parentWidth_) FollowParentSize();
    const QPointF centred = MiddleOf(parentItem()) - MiddleOf(this);
    // With a parent 200 wide and a node 50 wide, an offset of 10 gives an x of 100 - 25 + 10 = 85.
    if (localX_) setX(centred.x() + *localX_);
    if (localY_) setY(centred.y() - *localY_);
}
