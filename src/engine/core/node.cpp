/*
 * Keeps the tree of nodes, which parents own through unique_ptr, and drives waking, sleeping and
 * destruction. Changes of activity first update the flags of the whole subtree and then run
 * component hooks, so hooks see a settled tree. Destroy marks a node and hands it to the Stage,
 * while DestroyNow puts it to sleep, finishes its subtree and gives its memory to the Stage. Hooks
 * may change the tree while these run, which is why the code works on copies of lists or searches
 * afresh.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/routines/task.h"

namespace pelora {
namespace {

detail::Stage& TheStage() {
    return World::Current().Stage();
}

Task<> DestroyLater(Node& node, float seconds) {
    co_await Seconds(seconds);
    node.Destroy();
}

}  // namespace

Node& SceneRoot() {
    return TheStage().Root();
}

Node::Node(std::string name, int id) : name_(std::move(name)), id_(id) {}
Node::~Node() = default;

Node& Node::Create(std::string name) {
    return SceneRoot().AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    if (!Alive()) detail::ThrowEmptyHandle();
    Adopt(std::unique_ptr<Node>(new Node(std::move(name), TheStage().NextId())));
    Node& child = *children_.back();
    child.layer_ = layer_;
    // Copied directly, since a new node has no components whose hooks would have to run.
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    MarkLayoutChanged();
    RefreshActivity();
}

void Node::CreateComponents() {
    // GetAll returns a copy, so a hook may add components during the loop; those are not visited
    // here.
    for (Component* component : GetAll<Component>()) component->Create();
}

void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    RunHooks(affected);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !underConstruction_ && !dying_ && parent_ && parent_->activeInHierarchy_;
    // Children depend on this node just through activeInHierarchy_, so when it stays the same the
    // subtree below needs no visit.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActivity(affected);
}

// A hook may change the activity again, so each component looks at its node afresh when its turn comes.
void Node::RunHooks(const std::vector<Component*>& affected) {
    // Two passes: the awake components of the whole batch get Create before the first SyncRunning,
    // so one that starts running can rely on the others having been created.
    for (Component* component : affected) {
        if (component->GetNode().ActiveInHierarchy()) component->Create();
    }
    for (Component* component : affected) component->SyncRunning();
}

void Node::Destroy() {
    if (!Alive() || std::exchange(doomed_, true)) return;
    MarkLayoutChanged();
    TheStage().Doom(*this);
}

void Node::DestroyAfter(float gameSeconds) {
    DestroyLater(*this, gameSeconds);
}

void Node::DestroyNow() {
    // Setting dying_ first makes RefreshActivity put the subtree to sleep, and turns a repeated
    // call from a hook into a no-op. Detach comes last, so the hooks still find the node under its
    // parent.
    if (std::exchange(dying_, true)) return;
    doomed_ = true;
    RefreshActivity();
    Finish();
    TheStage().Bury(Detach());
}

void Node::Finish() {
    dying_ = true;
    for (Component* component : GetAll<Component>()) component->Finish();
    // The hooks may have added, moved or destroyed children.
    while (true) {
        // Searched from the start each round, as a hook may invalidate iterators. Finish marks a
        // child as dying, so it is not picked twice; a child that a hook moves elsewhere before
        // its turn is spared.
        const auto next = std::ranges::find_if(children_, [](const auto& child) { return !child->dying_; });
        if (next == children_.end()) break;
        (*next)->Finish();
    }
    // Components finished above get a second call here, so Component::Finish must tolerate
    // repeats.
    for (Component* addedMeanwhile : GetAll<Component>()) addedMeanwhile->Finish();
    EndLife();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

bool Node::Doomed() const {
    // Destroy marks just the top node, so those below learn of their doom by asking upwards.
    return doomed_ || (parent_ && parent_->Doomed());
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : SceneRoot();
    // Setting the same parent again changes nothing, not even the place among the siblings.
    if (dying_ || &target == parent_) return;
    if (!target.Alive()) detail::ThrowEmptyHandle();
    if (target.IsWithin(*this)) throw std::logic_error("Node " + name_ + " cannot become its own descendant");

    // The world pose depends on the parent, so it must be read before Detach.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    target.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 inherited = target.WorldScale();
        // A world scale of 2 under a parent of scale 4 gives a local 0.5. If the parent is flat on
        // either axis, the local scale is kept.
        if (inherited.x != 0 && inherited.y != 0) scale_ = scale / inherited;
    }
    RefreshActivity();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    MarkLayoutChanged();
}

// Needs a parent. The result owns the node, so a caller that drops it destroys the node.
std::unique_ptr<Node> Node::Detach() {
    MarkLayoutChanged();
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->doomed_) children.push_back(child.get());
    }
    return children;
}

int Node::ChildCount() const {
    return static_cast<int>(std::ranges::count_if(children_, [](const auto& child) { return !child->doomed_; }));
}

Node& Node::Child(int index) const {
    int position = 0;
    for (const auto& child : children_) {
        if (!child->doomed_ && position++ == index) return *child;
    }
    throw std::out_of_range(fmt::format("Node {} has no child {}", name_, index));
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (!child->doomed_ && child->name_ == name) return child.get();
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name, Search search) {
    return Walk(search, [&](Node& node) { return node.name_ == name; });
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    int index = 0;
    for (const auto& sibling : parent_->children_) {
        if (sibling.get() == this) break;
        if (!sibling->doomed_) ++index;
    }
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (dying_ || SiblingIndex() == index) return;
    Node& parent = *parent_;
    std::unique_ptr<Node> self = Detach();
    // The index counts siblings that are not doomed, with this node already taken out. Moving A to
    // 1 in A, B, C leaves B, C and inserts before C, giving B, A, C. An index past the end makes
    // it last.
    const auto place =
        std::ranges::find_if(parent.children_, [&](const auto& sibling) { return !sibling->doomed_ && index-- <= 0; });
    parent.children_.insert(place, std::move(self));
    // Detach cleared parent_, and inserting directly bypasses Adopt, which would set it but append
    // at the end.
    parent_ = &parent;
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Node* Node::Walk(Search search, const std::function<bool(Node&)>& visit) {
    if (visit(*this)) return this;
    for (const auto& child : children_) {
        // Tests the child's own switch, so a search begun inside an inactive branch still finds
        // nodes there. Skipping a child skips its whole subtree.
        if (child->doomed_ || (search == Search::Active && !child->activeSelf_)) continue;
        if (Node* found = child->Walk(search, visit)) return found;
    }
    return nullptr;
}

void Node::Attach(std::unique_ptr<Component> component, bool wantsUpdates) {
    if (!Alive()) detail::ThrowEmptyHandle();
    component->node_ = this;
    component->wantsUpdates_ = wantsUpdates;
    components_.push_back(std::move(component));
    MarkLayoutChanged();
    // Last, so that hooks find the component already attached. On an inactive node Create is left
    // for its waking or for CreateComponents.
    RunHooks({components_.back().get()});
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("Node {} has no {}", name_, TypeName(type)));
}

}  // namespace pelora
