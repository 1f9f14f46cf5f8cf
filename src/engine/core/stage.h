#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace pelora::detail {

/// The world's scene: holds the tree, calls the per-frame hooks, and sees nodes to their end.
class Stage {
public:
    Stage();

    Node& Root() { return root_; }
    int NextId() { return ++lastId_; }

    Node& Build(const Template& recipe, Node& parent, const std::function<void(Node&)>& prepare);
    void ReplaceScene(const Template& scene);

    /// Takes note of a component that has just been enabled.
    void Enlist(Component& component);
    void Update();
    void LateUpdate();

    /// Calls `hook` for every component of an active node.
    void Broadcast(const std::function<void(Component&)>& hook);

    void Doom(Node& node) { doomedNodes_.emplace_back(node); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyDoomed();
    void DestroyAll();

    /// Keeps the memory of a destroyed node until the frame is over.
    void Bury(std::unique_ptr<Node> node) { buriedNodes_.push_back(std::move(node)); }
    void FreeDestroyed();

private:
    void RunFirstFrames();
    void RunUpdates(void (Component::*hook)());
    void Remove(Component& component);

    Node root_;
    int lastId_ = 0;
    std::vector<Handle<Component>> awaitingFirstFrame_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Node>> buriedNodes_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
};

}  // namespace pelora::detail
