#pragma once

#include "engine/core/owner.h"

namespace pelora {

class Node;

namespace detail {
class Stage;
}

/// A piece of behaviour on a node.
///
/// `OnCreate` runs once, when the node is first active, and `OnEnable` right after; both run inside the call that
/// added the component or activated the node. When a whole subtree wakes, all its creation hooks run before any
/// enable hook, each in hierarchy order. An exception from a hook is logged and the game goes on.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet known inside the constructor.
    Node& GetNode() const { return *node_; }

    /// The component's own switch. A disabled component gets no updates; its routines run on.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Whether the component is between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return running_; }

    /// An owner for subscriptions and tweens that should end when the component is next disabled.
    const Owner& WhileEnabled() const { return whileEnabled_; }

    void StopAllRoutines() { routines_.Cancel(); }

    /// Removes this component alone from its node, at the end of the frame.
    void DestroyComponent();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component whose `OnCreate` has run.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// How long a routine started now may run: until the node is deactivated. Over already on an inactive node.
    Lifetime RoutineLife() const;

private:
    friend class Node;
    friend class detail::Stage;

    void Create();
    void SyncRunning();
    void Finish();

    Node* node_ = nullptr;
    CancelScope whileEnabled_;
    CancelScope routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
    bool finishing_ = false;
    bool wantsUpdates_ = false;
    bool listedForUpdates_ = false;
};

}  // namespace pelora
