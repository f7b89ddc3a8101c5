#pragma once

#include <QSize>
#include <functional>
#include <memory>
#include <typeindex>

#include "platform/engine/node.h"

class QQmlEngine;
class QQuickWindow;

struct WorldOptions {
    QString dataDir;
    /// The text of a settings file that has passed `Settings::Check`; empty for the defaults.
    QByteArray settings;
    quint64 seed = 0;
    /// A world without a window or sound, which advances only when `Step` is called.
    bool steppedByHand = false;
    QSize windowSize{1280, 720};
};

/// Everything that one run of the game consists of: the node tree, the frame loop and the services. One exists at a
/// time, and nothing outlives it. It may own callbacks that should last for the whole run.
class World : public QObject {
public:
    explicit World(WorldOptions options);
    ~World() override;

    static World& Current();
    static bool Exists();

    /// The world's one T, default-constructed on first use: the home of what would otherwise be a static.
    template <class T>
    static T& Local() {
        if (void* found = Current().FindLocal(typeid(T))) return *static_cast<T*>(found);
        return Provide(std::make_shared<T>());
    }
    /// Makes `instance` the world's T, so that a test can put its own in.
    template <class T>
    static T& Provide(std::shared_ptr<T> instance) {
        Current().AddLocal(typeid(T), instance);
        return *instance;
    }

    /// Runs one frame: completions, fixed steps, start hooks, updates, routines, tweens, late updates, end-of-frame
    /// routines, destruction.
    void Step(float deltaTime);
    /// Caps the frame rate of a window. The display's own rate is never exceeded.
    void SetTargetFrameRate(int framesPerSecond);
    /// Ends the program through the normal path, after this frame.
    void Quit();
    /// Whether `Quit` has been called.
    bool IsQuitting() const;

    /// Replaces the scene with the template "Scenes/<name>".
    void LoadScene(const QString& name);
    QString SceneName() const;
    /// The node that holds the loaded scene and ends with it; null before the first.
    Node* Scene() const;
    /// Fills the canvas above every scene and survives scene changes.
    Node* Overlay() const;
    /// The parent of the scene and the overlay.
    Node* Canvas() const;

    /// Builds the template at a resource path under `parent`, and wakes it. Null, with an error, when it does not load
    /// or its root is no T.
    template <class T = Node>
    static T* Instantiate(const QString& path, QQuickItem* parent) {
        return static_cast<T*>(
            Current().Build(path, parent, [](Node* root) -> Node* { return dynamic_cast<T*>(root); }));
    }

    /// Whether work on a worker thread draws from `Random::Shared`.
    enum class Chance { Draws, DrawsNone };
    /// Runs `work` on a worker thread and then `done` on the main thread, in a later frame. Give `work` its own copy of
    /// all it reads; beyond that it may use `Random::Shared`, `Log` and `Invoker`. A world stepped by hand waits for
    /// work that draws, so that a seed replays the run; work that draws nothing goes on beside the frames.
    void RunInBackground(std::function<void()> work, Callback<> done, Chance chance = Chance::Draws);

    /// A file in the player's data folder.
    QString DataPath(const QString& relativePath = {}) const;
    const WorldOptions& Options() const;
    QQuickWindow* Window() const;
    QQmlEngine* Qml() const;
    /// Draws the present frame. Needs a display; for tools.
    QImage Grab();
    /// Whether a window would draw again: something on the stage has changed since the last picture.
    bool HasChangedSinceGrab() const;

    /// Raised in every fixed step, after the nodes' `FixedUpdate`; the physics steps here.
    Event<> onFixedStep;
    Event<bool> onFocusChanged;
    /// Raised as the world ends, while all of it still stands.
    Event<> onQuit;

private:
    friend class Node;
    struct State;

    void* FindLocal(std::type_index type) const;
    void AddLocal(std::type_index type, std::shared_ptr<void> instance);
    Node* Build(const QString& path, QQuickItem* parent, Node* (*accept)(Node*));
    void WakeLater(Node* node);
    void Enlist(Node* node);
    void DeleteLater(Node* node);
    void DeliverFinishedWork();
    void RetryFailedSave();
    void WakePending();
    void RunFixedSteps(float deltaTime);
    void StartNewNodes();
    void ForEachRunningNode(void (Node::*hook)());
    void DeleteDestroyed();
    static void Delete(Node* root);

    std::unique_ptr<State> state_;
};
