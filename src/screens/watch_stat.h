#pragma once

#include <concepts>
#include <functional>

#include "board/state/user_property.h"
#include "engine/core/component.h"

namespace pelora {

/// For `OnEnable`: calls back at each write of one of the player's stats, until the component is disabled.
void OnStatChanged(const Component& listener, UserStatId stat, std::function<void()> changed);

/// The same, and also at once.
void WatchStat(const Component& listener, UserStatId stat, std::function<void()> show);

/// Calls a method now, and again whenever `Level` changes while the component stays enabled.
template <std::derived_from<Component> T, std::invocable<T*> Method>
void FollowLevel(T* component, Method method) {
    WatchStat(*component, UserProperty::kLevel, [=] { std::invoke(method, component); });
}

}  // namespace pelora
