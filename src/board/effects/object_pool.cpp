/*
 * Lends out copies of a template and takes them back, so that they are reused rather than built
 * each time. The waiting ones sit in instances_: taking one pops the last, and returning one
 * switches it off, moves it under the pool's node and pushes it again. Each copy carries a
 * PooledObjectPool, which ReturnToPool follows back to the right pool.
 */
#include "board/effects/object_pool.h"

#include <algorithm>

namespace pelora {

void PooledObject::Initialize() {
    for (int i = 0; i < InitialSize; ++i) instances_.emplace_back(CreateInstance());
}

Node& PooledObject::CreateInstance() {
    return Instantiate(Prefab, GetNode(), [this](Node& copy) {
        copy.Add<PooledObjectPool>(*this);
        copy.SetActive(false);
    });
}

Node& PooledObject::GetObject(bool active) {
    // Handles equal to an empty one go first, so that the dereference below gets a real copy; a
    // list left empty grows by one.
    std::erase(instances_, Handle<Node>());
    if (instances_.empty()) instances_.emplace_back(CreateInstance());
    Node& copy = *instances_.back();
    instances_.pop_back();
    copy.SetActive(active);
    return copy;
}

void PooledObject::ReturnObject(Node& object) {
    object.SetActive(false);
    object.SetParent(&GetNode(), Keep::LocalPose);
    // A second entry would lend the same copy to two callers.
    if (std::ranges::find(instances_, Handle(object)) == instances_.end()) instances_.emplace_back(object);
}

void PooledObject::Reset() {
    for (Node* child : GetNode().Children()) {
        if (child->ActiveSelf() && child->Get<PooledObjectPool>()) ReturnObject(*child);
    }
}

void ReturnToPool(Node& copy) {
    copy.Require<PooledObjectPool>().Pool->ReturnObject(copy);
}

void PooledEffect::Play(PooledObject& pool, Vec2 position, Color tint) {
    // Taken inactive, so that position and tint are set before OnEnable starts the countdown to
    // its return.
    Node& effect = pool.GetObject(false);
    effect.SetPosition(position);
    for (const auto& part : effect.Require<PooledEffect>().tinted) part->color = tint;
    effect.SetActive(true);
}

Routine PooledEffect::Expire() {
    co_await Seconds(lifetime_);
    ReturnToPool(GetNode());
}

PooledObject* ObjectPool::GetBoosterInPool(UserStatId stat) const {
    const auto item = std::ranges::find(BoosterPools, stat, &BoosterPoolItem::BoosterStat);
    return item != BoosterPools.end() ? item->Pool.Get() : nullptr;
}

void ObjectPool::Initialize() {
    for (PooledObject* pool : GetNode().FindAllInChildren<PooledObject>()) pool->Initialize();
}

void ObjectPool::Reset() {
    for (PooledObject* pool : GetNode().FindAllInChildren<PooledObject>()) pool->Reset();
}

}  // namespace pelora
