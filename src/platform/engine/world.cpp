/*
 * Owns everything a running game shares, from the QML engine, the stage and the scene to the
 * per-type locals, and drives it all one frame at a time. Step is called by the frame timer or,
 * when stepped by hand, by the caller. Each frame delivers finished background work, runs the
 * fixed steps, wakes and starts new nodes, then runs updates, routines, tweens and late updates,
 * and deletes destroyed nodes last. Nodes are tracked through QPointers, because a hook may delete
 * others. One world exists at a time, and the order in which it is built and torn down matters.
 */
#include "platform/engine/world.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <future>
#include <list>
#include <map>
#include <unordered_map>

#include "platform/audio/audio_output.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_timer.h"
#include "platform/engine/random.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/sprite_provider.h"
#include "platform/engine/stage.h"
#include "platform/engine/tween_runner.h"
#include "platform/storage/preferences.h"

namespace {

World* currentWorld = nullptr;

constexpr double kSecondsBetweenSaveRetries = 5;

}  // namespace

struct World::State {
    struct BackgroundWork {
        std::future<void> result;
        Callback<> done;
    };

    WorldOptions options;
    // Members are destroyed from the last to the first, so the components and the stage go before
    // the engine they depend on.
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<FrameTimer> frameTimer;
    std::map<QString, std::unique_ptr<QQmlComponent>> templates;

    std::mutex localsMutex;
    std::unordered_map<std::type_index, void*> localsByType;
    // Kept in order of creation, which the map cannot tell, so that the destructor can end the
    // newest first.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> locals;

    QPointer<Node> scene;
    Node* overlay = nullptr;
    QString sceneName;
    std::vector<QPointer<Node>> sleeping;
    std::vector<QPointer<Node>> running;
    std::vector<QPointer<Node>> destroyed;
    std::list<BackgroundWork> work;
    double nextSaveRetry = 0;
    bool quitting = false;
};

World::World(WorldOptions options) : state_(std::make_unique<State>()) {
    Q_ASSERT(!currentWorld);
    currentWorld = this;
    state_->options = std::move(options);
    const bool byHand = Options().steppedByHand;

    // Made first so that they end last, and so that no worker is the first to ask for them.
    Local<Clock>();
    Random::Main();
    Local<RoutineRunner>();
    Local<TweenRunner>();
    Local<Preferences>();
    AudioOutput::Instance();

    state_->qml = std::make_unique<QQmlEngine>();
    state_->qml->addImportPath("qrc:/qml");
    state_->qml->addImageProvider("sprite", new SpriteProvider);
    state_->stage = std::make_unique<Stage>(Options().windowSize, byHand);
    state_->overlay = Node::Create<Node>(Canvas());
    state_->overlay->FillParent();
    // Above the scene, which is a sibling at the default z of 0.
    state_->overlay->setZ(1);
    if (byHand) return;

    state_->frameTimer = std::make_unique<FrameTimer>([this](float deltaTime) { Step(deltaTime); });
    connect(Window(), &QWindow::activeChanged, this, [this] { onFocusChanged(Window()->isActive()); });
    Window()->show();
}

World::~World() {
    // Taking down follows a strict order. The timer goes first so that no further frame starts,
    // and the window's signals are cut off.
    state_->frameTimer.reset();
    Window()->disconnect(this);
    // Destroying a future made by std::async waits for its worker, so none is still running when
    // the locals go. The callbacks of this work never run.
    state_->work.clear();
    onQuit();
    // After onQuit, so that whatever its handlers store is written too.
    Preferences::Instance().Flush();
    // The nodes go while the locals still exist, since their destructors may use them.
    state_->stage->Clear();
    while (!state_->locals.empty()) {
        // Holds the instance until the end of this pass, so its destructor runs after it has left
        // the map, while older locals can still be found.
        const auto last = std::move(state_->locals.back());
        state_->locals.pop_back();
        state_->localsByType.erase(last.first);
    }
    state_.reset();
    currentWorld = nullptr;
}

World& World::Current() {
    Q_ASSERT(currentWorld);
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step(float deltaTime) {
    Clock& clock = Local<Clock>();
    // Kept before scaling, for tweens that ignore the time scale.
    const float unscaledDeltaTime = deltaTime;
    deltaTime *= clock.timeScale_;
    clock.time_ += deltaTime;
    ++clock.frameCount_;
    if (Options().steppedByHand) {
        QCoreApplication::processEvents();
        // processEvents does not deliver the events of deleteLater, so they are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DeliverFinishedWork();
    RunFixedSteps(deltaTime);

    // Set only now, because RunFixedSteps leaves the length of a fixed step in it.
    clock.deltaTime_ = deltaTime;
    WakePending();
    StartNewNodes();
    ForEachRunningNode(&Node::Update);
    Local<RoutineRunner>().Resume(Wait::Phase::Update);
    // After Update and before LateUpdate, so that late hooks see this frame's tweened values.
    Local<TweenRunner>().Advance(deltaTime, unscaledDeltaTime);
    ForEachRunningNode(&Node::LateUpdate);
    Local<RoutineRunner>().Resume(Wait::Phase::EndOfFrame);

    DeleteDestroyed();
    RetryFailedSave();
    state_->stage->FinishFrame(deltaTime);
}

void World::SetTargetFrameRate(int framesPerSecond) {
    if (!state_->frameTimer) return;
    // The rate is capped at the screen's refresh rate, but the cap is never below 30: asking for
    // 120 on a 60 Hz screen gives 60, and a screen that reports 0 still allows 30.
    state_->frameTimer->SetRate(std::min<double>(framesPerSecond, std::max(Window()->screen()->refreshRate(), 30.0)));
}

void World::Quit() {
    state_->quitting = true;
    // Queued, so that the current frame finishes before the event loop ends.
    if (!Options().steppedByHand) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool World::IsQuitting() const {
    return state_->quitting;
}

void World::LoadScene(const QString& name) {
    if (Scene()) Scene()->Destroy();
    state_->sceneName = name;
    // The scene's parts may look for it as they wake, so its holder is there before them.
    state_->scene = Node::Create<Node>(Canvas());
    Scene()->FillParent();
    Instantiate("Scenes/" + name, Scene());
}

QString World::SceneName() const {
    return state_->sceneName;
}
Node* World::Scene() const {
    return state_->scene;
}
Node* World::Overlay() const {
    return state_->overlay;
}
Node* World::Canvas() const {
    return state_->stage->Canvas();
}

void World::RunInBackground(std::function<void()> work, Callback<> done, Chance chance) {
    // The worker starts at once on its own thread. `done` runs on the main thread, in the first
    // Step that finds the work finished, even where the next lines wait for it.
    state_->work.push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
    // A seed replays a run only if the worker's draws never interleave with the main thread's.
    if (Options().steppedByHand && chance == Chance::Draws) state_->work.back().result.wait();
}

QString World::DataPath(const QString& relativePath) const {
    return QDir(Options().dataDir).filePath(relativePath);
}
const WorldOptions& World::Options() const {
    return state_->options;
}
QQuickWindow* World::Window() const {
    return state_->stage->Window();
}
QQmlEngine* World::Qml() const {
    return state_->qml.get();
}
QImage World::Grab() {
    return state_->stage->Grab();
}
bool World::HasChangedSinceGrab() const {
    return state_->stage->HasChanged();
}

void* World::FindLocal(std::type_index type) const {
    const std::scoped_lock lock(state_->localsMutex);
    const auto found = state_->localsByType.find(type);
    return found == state_->localsByType.end() ? nullptr : found->second;
}

// The mutex guards the lookup tables only, because workers may ask for locals too; it gives no
// protection to the instances.
void World::AddLocal(std::type_index type, std::shared_ptr<void> instance) {
    const std::scoped_lock lock(state_->localsMutex);
    state_->localsByType[type] = instance.get();
    state_->locals.emplace_back(type, std::move(instance));
}

Node* World::Build(const QString& path, QQuickItem* parent, Node* (*accept)(Node*)) {
    // A component that failed to load is kept as well, so later calls report its error without
    // loading it again.
    auto& component = state_->templates[path];
    if (!component) component = std::make_unique<QQmlComponent>(Qml(), QUrl("qrc:/" + path + ".qml"));

    std::unique_ptr<QObject> root(component->isReady() ? component->beginCreate(Qml()->rootContext()) : nullptr);
    auto* node = qobject_cast<Node*>(root.get());
    // Set between beginCreate and completeCreate, so that bindings and completion handlers already
    // see the parent.
    if (node) node->SetParent(parent);
    if (root) component->completeCreate();

    // Checked after completeCreate, which can still add errors. On failure `root` deletes whatever
    // was built.
    if (component->isError() || !node || !accept(node)) {
        const QString reason =
            component->isError() ? component->errorString().trimmed() : "its root is of another class";
        Log::Error("The template " + path + " does not load: " + reason);
        return nullptr;
    }
    // Without this the QML engine might collect the node as garbage.
    QQmlEngine::setObjectOwnership(root.release(), QQmlEngine::CppOwnership);
    Node::Wake(node);
    return node;
}

void World::WakeLater(Node* node) {
    state_->sleeping.emplace_back(node);
}

void World::Enlist(Node* node) {
    if (!std::exchange(node->enlisted_, true)) state_->running.emplace_back(node);
}

void World::DeleteLater(Node* node) {
    // Listing a node twice does no harm: the second QPointer is null once the first has been
    // deleted.
    state_->destroyed.emplace_back(node);
}

void World::DeliverFinishedWork() {
    std::vector<Callback<>> finished;
    std::erase_if(state_->work, [&finished](State::BackgroundWork& work) {
        if (work.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        try {
            // Rethrows what the worker threw. The failure is logged and `done` still runs, so it
            // cannot take success for granted.
            work.result.get();
        } catch (const std::exception& error) {
            Log::Error(QString("A background task failed: ") + error.what());
        }
        finished.push_back(work.done);
        return true;
    });
    // Called only after the list has been cleaned up, because a callback may start new work and so
    // change it.
    for (const auto& done : finished) done();
}

void World::RetryFailedSave() {
    if (Clock::Time() < state_->nextSaveRetry) return;
    state_->nextSaveRetry = Clock::Time() + kSecondsBetweenSaveRetries;
    if (Preferences::Instance().HasFailedWrite()) Preferences::Instance().Flush();
}

/// Nodes that QML itself has built, such as a repeater's, wake here.
void World::WakePending() {
    // The list is taken out first; nodes that arrive during the waking are left for the next
    // frame.
    for (const auto& node : std::exchange(state_->sleeping, {})) {
        if (node && !node->awake_) Node::Wake(node);
    }
}

void World::RunFixedSteps(float deltaTime) {
    Clock& clock = Local<Clock>();
    clock.deltaTime_ = Clock::kFixedStep;
    // Time left over is carried to the next frame. With a step of 0.02, a backlog of 0.01 and a
    // frame of 0.035 make two steps and leave 0.005. A time scale of 0 adds nothing, so no step
    // runs.
    for (clock.fixedBacklog_ += deltaTime; clock.fixedBacklog_ >= Clock::kFixedStep;) {
        clock.fixedBacklog_ -= Clock::kFixedStep;
        ForEachRunningNode(&Node::FixedUpdate);
        onFixedStep();
        Local<RoutineRunner>().Resume(Wait::Phase::FixedStep);
    }
}

void World::StartNewNodes() {
    std::erase_if(state_->running, [](const QPointer<Node>& node) {
        // A disabled node leaves the list and has its flag cleared, so that Enlist can add it
        // again. It keeps started_, so Start runs once in its life.
        if (node) node->enlisted_ = node->enabled_;
        return !node || !node->enabled_;
    });
    // By index: a hook may enlist more nodes, which start in this frame too.
    for (size_t i = 0; i < state_->running.size(); ++i) {
        Node* node = state_->running[i];
        if (node && node->enabled_ && !std::exchange(node->started_, true)) node->Start();
    }
}

void World::ForEachRunningNode(void (Node::*hook)()) {
    for (size_t i = 0; i < state_->running.size(); ++i) {
        Node* node = state_->running[i];
        // Nodes enlisted by a hook are reached by this loop too, but wait, because they have not
        // started.
        if (node && node->enabled_ && node->started_) (node->*hook)();
    }
}

void World::DeleteDestroyed() {
    // OnDestroy may destroy further nodes, so this repeats until none are left.
    while (!state_->destroyed.empty()) {
        for (const auto& root : std::exchange(state_->destroyed, {})) {
            if (root) Delete(root);
        }
    }
}

void World::Delete(Node* root) {
    const std::vector<Node*> found = FindAll<Node>(root);
    const std::vector<QPointer<Node>> nodes(found.begin(), found.end());
    // The whole tree is marked before the first OnDestroy, so every hook sees its relatives as
    // destroyed already.
    for (Node* node : found) node->destroyed_ = true;
    for (const auto& node : nodes) {
        // A node that never woke gets no OnDestroy, and one deleted by an earlier hook is null
        // here.
        if (node && node->awake_) node->OnDestroy();
    }
    delete root;
}
