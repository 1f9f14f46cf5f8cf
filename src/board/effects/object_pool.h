#pragma once

#include <vector>

#include "definitions/records/ids.h"
#include "engine/core/template.h"
#include "engine/graphics/visual.h"

namespace pelora {

/// Keeps copies of one template for reuse. Those that wait are inactive children of its node.
class PooledObject : public Component {
public:
    PooledObject(Template prefab, int initialSize) : Prefab(std::move(prefab)), InitialSize(initialSize) {}

    Template Prefab;
    int InitialSize;

    void Initialize();
    Node& GetObject(bool active = true);
    /// Takes a copy back from wherever it has been put. Returning it twice does no harm.
    void ReturnObject(Node& object);
    /// Takes back the active copies that are still its children.
    void Reset();

private:
    Node& CreateInstance();

    std::vector<Handle<Node>> instances_;
};

/// Tells a copy which pool made it.
class PooledObjectPool : public Component {
public:
    explicit PooledObjectPool(PooledObject& pool) : Pool(pool) {}

    Handle<PooledObject> Pool;
};

void ReturnToPool(Node& copy);

/// A pooled effect that plays when it is enabled, and goes back to its pool by itself.
class PooledEffect : public Component {
public:
    explicit PooledEffect(float lifetime) : lifetime_(lifetime) {}

    static void Play(PooledObject& pool, Vec2 position, Color tint = kWhite);

    /// The parts that take the tint.
    std::vector<Handle<Tinted>> tinted;

    void OnEnable() override { Expire(); }

private:
    Routine Expire();

    float lifetime_;
};

struct BoosterPoolItem {
    UserStatId BoosterStat;
    Handle<PooledObject> Pool;
};

/// The board's pools.
class ObjectPool : public Component {
public:
    Handle<PooledObject> LevelUpGiftbox;
    Handle<PooledObject> ComboTextPool;
    std::vector<BoosterPoolItem> BoosterPools;
    Handle<PooledObject> DishDestroyedFX;
    Handle<PooledObject> CrumbsFX;
    Handle<PooledObject> HammerSlamFX;
    Handle<PooledObject> PinwheelWhirlFX;
    Handle<PooledObject> ProgressPieFX;
    Handle<PooledObject> FlourDripFX;
    Handle<PooledObject> HandTutorial;

    PooledObject* GetBoosterInPool(UserStatId stat) const;

    /// Each acts on every pool below the node.
    void Initialize();
    void Reset();
};

}  // namespace pelora
