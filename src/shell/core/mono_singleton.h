#pragma once

#include "platform/engine/world.h"

enum class Lifetime { Run, Scene };

/// The base of every manager: one live T, reached through `Instance`.
///
/// A manager placed in a template becomes the instance as it is built. Any other is created on first use, to last for
/// the run or the scene; one that has a look names its template in `static constexpr auto kTemplate`.
template <class T, Lifetime lifetime = Lifetime::Run>
class MonoSingleton : public Node {
public:
    static T& Instance() {
        if (!Find()) CreateInstance();
        return *Find();
    }

    /// The instance if there is one; it is not created.
    static T* Find() { return static_cast<T*>(World::Local<Slot>().instance.data()); }

protected:
    MonoSingleton() {
        QPointer<Node>& instance = World::Local<Slot>().instance;
        if (!instance || instance->IsDestroyed()) instance = this;
    }

    /// The manager's set-up, in place of `Awake`.
    virtual void Init() {}

    void Awake() final {
        if (World::Local<Slot>().instance == this)
            Init();
        else
            Destroy();
    }

private:
    struct Slot {
        QPointer<Node> instance;
    };

    static void CreateInstance() {
        World& world = World::Current();
        Node* parent = lifetime == Lifetime::Scene && world.Scene() ? world.Scene() : world.Overlay();
        if constexpr (requires { T::kTemplate; })
            World::Instantiate<T>(T::kTemplate, parent);
        else
            Node::Create<T>(parent);
    }
};
