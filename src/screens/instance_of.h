#pragma once

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace pelora {

/// The one view or popup of a class that other code turns to. It reads empty until it is set, and once that has gone.
template <class T>
Handle<T>& InstanceOf() {
    struct Slot {
        Handle<T> instance;
    };
    Handle<T>& instance = World::Current().State<Slot>().instance;
    // The next popup of a queue arrives in the frame in which the last one is still waiting to be destroyed.
    if (instance && instance->GetNode().Doomed()) instance = nullptr;
    return instance;
}

/// Makes `candidate` the instance, unless another lives.
template <class T>
void ClaimInstance(T& candidate) {
    if (!InstanceOf<T>()) InstanceOf<T>() = candidate;
}

}  // namespace pelora
