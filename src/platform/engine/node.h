#pragma once

#include <QQuickItem>
#include <QVector2D>
#include <optional>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/wiring.h"

class Stretch;

/// One node of the tree, and the base of every component. Active means visible.
///
/// Code places a node y-up, by its centre, from its parent's centre; such a node takes no anchors on the axes that code
/// moves. `enabled` belongs to the engine: a fully faded node takes no input.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Canvas units in one interface world unit.
    static constexpr float kWorldUnit = 72;

    explicit Node(QQuickItem* parent = nullptr);
    ~Node() override;

    /// Adds a component that has no template under `parent`, and wakes it.
    template <class T, class... Args>
    static T* Create(QQuickItem* parent, Args&&... args) {
        auto* node = new T(std::forward<Args>(args)...);
        node->SetParent(parent);
        Wake(node);
        return node;
    }
    /// Runs the waking hooks of every node at or below `root` that has not had them.
    static void Wake(QQuickItem* root);

    /// Switches the node off now and deletes it, with its children, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed_; }

    void SetActive(bool active);
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return isVisible(); }
    /// Whether it is itself switched on, whatever its ancestors are.
    bool IsActiveSelf() const;
    /// Pauses or resumes the component's own hooks; the node stays visible and its routines go on.
    void SetBehaviourEnabled(bool enabled);
    bool IsBehaviourEnabled() const { return behaviourEnabled_; }

    /// Moves the node, and its ownership, under `parent` as the last child.
    void SetParent(QQuickItem* parent);
    /// Keeps the node the size of its parent.
    void FillParent();
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// The child nodes of class T, in drawing order.
    template <class T = Node>
    std::vector<T*> Children() const {
        std::vector<T*> found;
        for (QQuickItem* item : childItems()) {
            if (T* child = dynamic_cast<T*>(item); child && !child->IsDestroyed()) found.push_back(child);
        }
        return found;
    }

    QVector2D LocalPosition() const;
    void SetLocalPosition(QVector2D position);
    void SetLocalX(float x);
    void SetLocalY(float y);
    /// The centre in interface world units, from the centre of the screen.
    QVector2D WorldPosition() const;
    void SetWorldPosition(QVector2D position);
    /// The centre in canvas units, from the bottom-left corner of the screen.
    QVector2D ScreenPosition() const;
    void SetScreenPosition(QVector2D point);
    /// A screen point as a position from this node's centre.
    QVector2D ScreenToLocal(QVector2D point) const;

    QVector2D Size() const { return {float(width()), float(height())}; }
    QVector2D LocalScale() const;
    void SetLocalScale(QVector2D scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// Degrees, anticlockwise.
    float Rotation() const { return float(-rotation()); }
    void SetRotation(float degrees) { setRotation(-degrees); }
    /// The opacity of the node and all below it.
    float Alpha() const { return float(opacity()); }
    void SetAlpha(float alpha) { setOpacity(alpha); }
    /// Turns pointer input on or off for the node and all below it.
    void SetTakesInput(bool takesInput);

    /// Runs `routine` up to its first wait. It ends when the node is switched off, and does not start on a node that
    /// is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, active or not, when the whole template has been built; children before their parent.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, in the first frame in which the node is enabled.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Before the node is deleted by `Destroy` or with its scene. Not called when the whole world ends.
    virtual void OnDestroy() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    friend class World;

    void RefreshEnabled();
    void RefreshInput();
    void FollowParentSize();
    void Place();

    bool activeSelf_ = true;
    bool awake_ = false;
    bool enlisted_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool behaviourEnabled_ = true;
    bool takesInput_ = true;
    std::optional<float> localX_;
    std::optional<float> localY_;
    QMetaObject::Connection parentWidth_;
    QMetaObject::Connection parentHeight_;
    Stretch* stretch_ = nullptr;
    std::vector<RoutineHandle> routines_;
};

/// Every item of class T at or below `root`, parents first, in drawing order.
template <class T>
std::vector<T*> FindAll(QQuickItem* root) {
    std::vector<T*> found;
    const auto visit = [&found](const auto& self, QQuickItem* item) -> void {
        if (T* match = dynamic_cast<T*>(item)) found.push_back(match);
        for (QQuickItem* child : item->childItems()) self(self, child);
    };
    if (root) visit(visit, root);
    return found;
}
