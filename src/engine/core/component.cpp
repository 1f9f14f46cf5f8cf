/*
 * Moves a component through creation, enabling, disabling and its end. `SyncRunning` compares the
 * flags and the node's state with `running_` and calls a hook only on a change. `SetEnabled` and
 * `Finish` therefore just alter a flag and call it.
 */
#include "engine/core/component.h"

#include <utility>

#include "engine/core/stage.h"
#include "engine/core/world.h"

namespace pelora {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled || !node_) return;
    node_->MarkLayoutChanged();
    SyncRunning();
}

void Component::DestroyComponent() {
    World::Current().Stage().Doom(*this);
}

Lifetime Component::RoutineLife() const {
    return node_->ActiveInHierarchy() && !finishing_ ? routines_.Life() : Lifetime{};
}

void Component::Create() {
    if (created_ || finishing_) return;
    created_ = true;
    Guarded([&] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = created_ && enabled_ && !finishing_ && node_->ActiveInHierarchy();
    // Stored before the hook runs, so a nested call sees the new state.
    if (std::exchange(running_, shouldRun) == shouldRun) return;

    if (shouldRun) {
        World::Current().Stage().Enlist(*this);
        Guarded([&] { OnEnable(); });
    } else {
        whileEnabled_.Cancel();
        Guarded([&] { OnDisable(); });
    }
}

void Component::Finish() {
    // Set first, so `SyncRunning` turns the component off and nothing can enable it again.
    if (std::exchange(finishing_, true)) return;
    SyncRunning();
    if (created_) Guarded([&] { OnDestroy(); });
    whileEnabled_.Cancel();
    routines_.Cancel();
    EndLife();
}

}  // namespace pelora
