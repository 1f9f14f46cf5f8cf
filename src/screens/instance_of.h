#pragma once

#include "engine/core/world.h"

namespace pelora {

/// The one view or popup of a class that other code turns to. It reads empty until it is set, and once that has gone.
template <class T>
Handle<T>& InstanceOf() {
    struct Slot {
        Handle<T> instance;
    };
    return World::Current().State<Slot>().instance;
}

/// Makes `candidate` the instance, unless another lives.
template <class T>
void ClaimInstance(T& candidate) {
    if (!InstanceOf<T>()) InstanceOf<T>() = candidate;
}

}  // namespace pelora
