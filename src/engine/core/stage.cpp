/*
 * Builds nodes from templates, runs component hooks frame by frame, and takes nodes and components
 * apart in two steps. Enabled components are enlisted, get their first-frame hook once, and then
 * their updates. Doomed objects are destroyed late in the frame, and their memory is freed after
 * that. The lists hold handles, and hooks may add to them while they are being worked through.
 */
#include "engine/core/stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/template.h"

namespace pelora::detail {

Stage::Stage() : root_("", 0) {
    root_.activeInHierarchy_ = true;
}

Node& Stage::Build(const Template& recipe, Node& parent, const std::function<void(Node&)>& prepare) {
    if (!recipe) throw std::logic_error("An empty template cannot be built");

    Node& node = parent.AddChild(recipe.name);
    // The node builds from its own copy, so the function stays alive even if the caller's template
    // is replaced meanwhile. `Duplicate` runs this copy again.
    node.origin_ = std::make_shared<const Template>(recipe);
    node.underConstruction_ = true;
    node.activeInHierarchy_ = false;
    try {
        node.origin_->build(node);
        if (prepare) prepare(node);
    } catch (...) {
        // A half-built node must not stay in the tree, so it goes before the error is passed on.
        node.DestroyNow();
        throw;
    }
    node.underConstruction_ = false;
    node.RefreshActivity();
    return node;
}

void Stage::ReplaceScene(const Template& scene) {
    for (Node* root : root_.Children()) {
        if (!root->survivesSceneLoads_) root->Destroy();
    }

    // The new roots wake together, so that each finds the others already created.
    Node& holder = Build(scene, root_, [](Node& built) { built.SetActive(false); });
    std::vector<Component*> affected;
    for (Node* root : holder.Children()) {
        root_.Adopt(root->Detach());
        root->SpreadActivity(affected);
    }
    // Its children have moved to the root by now, so only the wrapper goes. The hooks run after
    // that and never see it.
    holder.DestroyNow();
    Node::RunHooks(affected);
}

void Stage::Enlist(Component& component) {
    if (!component.hadFirstFrame_) awaitingFirstFrame_.emplace_back(component);
    // The flag keeps a component from being listed twice, and so updated twice a frame, when it is
    // disabled and enabled again before the next `Update`.
    if (component.wantsUpdates_ && !std::exchange(component.listedForUpdates_, true)) updating_.emplace_back(component);
}

void Stage::Update() {
    std::erase_if(updating_, [](const Handle<Component>& component) {
        // Clears the flag of a stopped component as it leaves the list; otherwise `Enlist` would
        // never list it again.
        if (component) component->listedForUpdates_ = component->running_;
        return !component || !component->running_;
    });
    RunFirstFrames();
    RunUpdates(&Component::OnUpdate);
}

// What was made during this frame gets its first-frame hook before it is first drawn.
void Stage::LateUpdate() {
    RunFirstFrames();
    RunUpdates(&Component::OnLateUpdate);
    RunFirstFrames();
}

void Stage::RunFirstFrames() {
    while (!awaitingFirstFrame_.empty()) {
        // Takes the whole list, so that hooks can enlist more without disturbing the loop; the
        // outer loop then picks those up.
        for (const Handle<Component>& component : std::exchange(awaitingFirstFrame_, {})) {
            // A component may be listed more than once; `hadFirstFrame_` lets only the first entry
            // through. One that is not running keeps the flag unset and is enlisted again when
            // enabled.
            if (!component || !component->running_ || std::exchange(component->hadFirstFrame_, true)) continue;
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void Stage::RunUpdates(void (Component::*hook)()) {
    // The list grows under the loop whenever a hook enables something.
    for (size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* component = updating_[i].Get();
        if (component && component->running_ && component->hadFirstFrame_) Guarded([&] { (component->*hook)(); });
    }
}

void Stage::Broadcast(const std::function<void(Component&)>& hook) {
    for (Component* component : root_.FindAllInChildren<Component>()) {
        if (component->Alive() && component->created_) Guarded([&] { hook(*component); });
    }
}

void Stage::DestroyDoomed() {
    // Destroying one thing may doom another, so this repeats until both lists stay empty.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const Handle<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) Remove(*component);
        }
        for (const Handle<Node>& node : std::exchange(doomedNodes_, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void Stage::Remove(Component& component) {
    component.Finish();
    Node& node = component.GetNode();
    // Looked up only after `Finish`, so that nothing done there can invalidate the iterator. The
    // component is then moved out rather than freed, which keeps its memory valid until
    // `FreeDestroyed`.
    const auto place = std::ranges::find(node.components_, &component, &std::unique_ptr<Component>::get);
    buriedComponents_.push_back(std::move(*place));
    node.components_.erase(place);
    node.MarkLayoutChanged();
}

// Latest first, and what outlives scenes last: the scene's objects say goodbye while the services are still there.
void Stage::DestroyAll() {
    while (!root_.children_.empty()) {
        // Sorted anew each round, as a destruction may add roots. With A and D surviving, A B C D
        // becomes A D B C, and they go in the order C, B, D, A.
        std::ranges::stable_partition(root_.children_, [](const auto& root) { return root->survivesSceneLoads_; });
        root_.children_.back()->DestroyNow();
    }
}

void Stage::FreeDestroyed() {
    // The locals free their contents at the end of each round; whatever those destructors bury
    // lands in the emptied lists and is freed in the next.
    while (!buriedNodes_.empty() || !buriedComponents_.empty()) {
        const auto nodes = std::exchange(buriedNodes_, {});
        const auto components = std::exchange(buriedComponents_, {});
    }
}

}  // namespace pelora::detail
