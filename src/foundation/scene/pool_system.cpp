/*
 * Hands out copies from one pool per source id and takes them back for reuse. A request finds or
 * makes the pool, takes a free copy or first makes a batch, and notes the source id under the
 * copy's instance id, so that a return needs nothing but the copy. The lists hold handles because
 * copies can be destroyed elsewhere, and such entries are dropped when a pool looks for free
 * copies. Returning, releasing and cleaning up do nothing once the system has gone.
 */
#include "foundation/scene/pool_system.h"

#include <algorithm>
#include <utility>

#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

// A destroyed node lives on until the end of the frame, so a handle can still be set while its
// node is already doomed.
bool IsGone(const Handle<Node>& copy) {
    return !copy || copy->Doomed();
}

bool IsUiElement(const Node& node) {
    return node.SizeDelta() != Vec2{} || node.AnchorMin() != node.AnchorMax();
}

void DestroyAll(const std::vector<Handle<Node>>& copies) {
    for (const Handle<Node>& copy : copies) {
        if (copy) copy->Destroy();
    }
}

}  // namespace

PoolSource::PoolSource(const Template& recipe)
    : id(recipe.name), name(recipe.name), makeCopy([recipe](Node& parent) -> Node& {
          return Instantiate(recipe, parent, [](Node& copy) { copy.SetActive(false); });
      }) {}

// The instance id keeps two live objects of the same name in separate pools. The original is held
// by handle and must still exist whenever the pool has to make more copies.
PoolSource::PoolSource(const Node& original)
    : id(std::to_string(original.InstanceId())),
      name(original.Name()),
      makeCopy([original = Handle(original)](Node& parent) -> Node& { return Duplicate(*original, &parent); }) {}

std::vector<Handle<Node>> PoolSystem::Pool::AllList() const {
    std::vector<Handle<Node>> all = freeObjects_;
    all.insert(all.end(), requiredObjects_.begin(), requiredObjects_.end());
    return all;
}

// With no copy free, preloadCount has to be at least 1 so that there is one to take.
Node& PoolSystem::Pool::RequiredObject(int preloadCount) {
    UpdateFreeObject();
    if (freeObjects_.empty()) PreLoad(preloadCount);
    Node& copy = *requiredObjects_.emplace_back(ListExt::Shift(freeObjects_));
    copy.SetActive(true);
    return copy;
}

void PoolSystem::Pool::ReturnObject(Node& copy) {
    copy.SetActive(false);
    ReturnToContainer(copy);
    std::erase(requiredObjects_, Handle(copy));
    // Keeps each copy in the free list once; a copy that was returned twice could otherwise be
    // handed out to two callers.
    if (std::ranges::count(freeObjects_, Handle(copy)) == 0) freeObjects_.emplace_back(copy);
}

void PoolSystem::Pool::ReturnToContainer(Node& copy) {
    copy.SetParent(container_.Get());
    // Interface nodes keep their local position, others go back to the container's origin.
    if (!IsUiElement(copy)) copy.SetLocalPosition({});
}

// Copies that were merely deactivated are collected here, and only when the free list has run out.
// With none free and two of three handed-out copies inactive, both become free and no new batch is
// made.
void PoolSystem::Pool::UpdateFreeObject() {
    std::erase_if(freeObjects_, IsGone);
    if (!freeObjects_.empty()) return;
    // Has to come before the loop, which dereferences every handle that is left.
    std::erase_if(requiredObjects_, IsGone);
    // Walks a copy of the list, because ReturnObject erases from the original.
    for (const Handle<Node>& copy : std::vector(requiredObjects_)) {
        if (!copy->ActiveSelf()) ReturnObject(*copy);
    }
}

void PoolSystem::Pool::PreLoad(int count) {
    for (int i = 0; i < count; ++i) {
        Node& copy = source_.makeCopy(*container_);
        copy.SetActive(false);
        copy.SetLocalPosition({});
        copy.SetLocalRotation(0);
        freeObjects_.emplace_back(copy);
    }
}

Node& PoolSystem::RequireObject(const PoolSource& source, int preloadCount) {
    PoolSystem& system = Ins();
    Node& copy = system.CreatePool(source).RequiredObject(preloadCount);
    system.templateObjectMaps_[copy.InstanceId()] = source.id;
    return copy;
}

void PoolSystem::SetObject(const std::string& key, Template recipe) {
    Ins().cachedObjects_[key] = std::move(recipe);
}

Node* PoolSystem::RequireObject(const std::string& key) {
    Node* copy = RequireObjectFromResources(key);
    if (!copy) Log::Error("Call SetObject first to make pool for key '{}'", key);
    return copy;
}

Node* PoolSystem::RequireObjectFromResources(const std::string& path) {
    auto& cached = Ins().cachedObjects_;
    if (!cached.contains(path)) {
        const Template* recipe = Templates::Ins().Find(path);
        if (!recipe) {
            Log::Error("DefaultPool failed to load \"{}\". Make sure that it is among the game's templates.", path);
            return nullptr;
        }
        cached[path] = *recipe;
    }
    // The pool goes by the template's own name and not by the key, so two keys for the same
    // template share a pool.
    return &RequireObject(cached[path]);
}

void PoolSystem::ReturnObject(Node& copy) {
    const auto system = TryIns();
    if (!system) return;
    // Taking the entry out means that a second return of the same copy ends at the warning below.
    const auto entry = system->templateObjectMaps_.extract(copy.InstanceId());
    if (!entry) return Log::Warning("PoolSystem: {} is not in the copy map", copy.Name());
    ReturnTo(entry.mapped(), copy);
}

void PoolSystem::ReturnTo(const std::string& sourceId, Node& copy) {
    const auto system = TryIns();
    if (!system) return;
    const auto pool = system->pools_.find(sourceId);
    if (pool == system->pools_.end()) return Log::Info("Object with Id: {} does not have pool", sourceId);
    pool->second.ReturnObject(copy);
}

void PoolSystem::ReleasePool(const PoolSource& source) {
    // Uses Existing, since there is no point in making a system just to release something from it.
    const auto system = Existing();
    if (!system) return;
    if (const auto pool = system->pools_.extract(source.id)) DestroyAll(pool.mapped().AllList());
}

void PoolSystem::Cleanup() {
    const auto system = Existing();
    if (!system) return;
    for (auto& [id, pool] : system->pools_) {
        // When nothing is free, this first gathers the deactivated copies, so that they are
        // destroyed too.
        pool.UpdateFreeObject();
        DestroyAll(std::exchange(pool.freeObjects_, {}));
    }
}

const PoolSystem::Pool* PoolSystem::GetPool(const PoolSource& source) const {
    const auto found = pools_.find(source.id);
    return found == pools_.end() ? nullptr : &found->second;
}

PoolSystem::Pool& PoolSystem::CreatePool(const PoolSource& source) {
    Node& container = GetContainer(source);
    // A pool that exists already keeps the source it was made with; a later source of the same id
    // only leads to it.
    Pool& pool = pools_.try_emplace(source.id, source, container).first->second;
    // The container may have been made anew since the last request, so the pool's handle is set
    // each time.
    pool.container_ = container;
    return pool;
}

Node& PoolSystem::GetContainer(const PoolSource& source) {
    Handle<Node>& container = containers_[source.id];
    if (!container) {
        container = GetNode().AddChild(source.name + "s");
        container->SetPosition(kInitPosition);
    }
    return *container;
}

}  // namespace pelora
