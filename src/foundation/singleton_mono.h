#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace pelora {

namespace detail {
/// A new root named "(Singleton) pelora.Type".
Node& CreateSingletonHost(const std::type_info& type);
}  // namespace detail

/// The base of a component of which one instance serves the whole run. The instance is the first copy that is asked
/// for or that reaches its first frame; on a root node it survives scene loads. Once any copy has been destroyed the
/// type counts as shutting down, and no instance is searched for or made again.
///
/// A subclass that overrides `OnFirstFrame` or `OnDestroy` calls the base first.
template <class T>
class SingletonMono : public Component {
public:
    /// Throws when the instance has gone: code that may run at shutdown asks `TryIns`.
    static T& Ins() {
        if (const Handle<T> instance = TryIns()) return *instance;
        throw std::logic_error(TypeName(typeid(T)) + " has been destroyed");
    }

    /// Finds or makes the instance; empty once it has gone.
    static Handle<T> TryIns() {
        Slot& slot = GetSlot();
        if (slot.instance || slot.applicationIsQuitting) return slot.instance;
        T* found = FindInScene<T>();
        Register(found ? *found : detail::CreateSingletonHost(typeid(T)).template Add<T>());
        return slot.instance;
    }

    /// The registered instance, without searching for one or making one.
    static Handle<T> Existing() { return GetSlot().instance; }

    void OnFirstFrame() override {
        if (!Existing()) Register(static_cast<T&>(*this));
    }

    void OnDestroy() override { GetSlot().applicationIsQuitting = true; }

private:
    struct Slot {
        Handle<T> instance;
        bool applicationIsQuitting = false;
    };

    static Slot& GetSlot() { return World::Current().State<Slot>(); }

    static void Register(T& instance) {
        GetSlot().instance = instance;
        if (!instance.GetNode().Parent()) instance.GetNode().SurviveSceneLoads();
    }
};

/// Keeps its node alive across scene loads.
class DontDestroy : public Component {
public:
    void OnCreate() override { GetNode().SurviveSceneLoads(); }
};

}  // namespace pelora
