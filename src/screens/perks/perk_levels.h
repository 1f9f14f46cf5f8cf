#pragma once

#include "board/state/user_property.h"
#include "screens/watch_stat.h"

namespace pelora {

/// Calls a method now, and again whenever `Level` changes while the component stays enabled.
template <std::derived_from<Component> T>
void FollowLevel(T* component, void (T::*method)()) {
    WatchStat(*component, UserProperty::kLevel, [=] { (component->*method)(); });
}

/// The levels whose gifts teach how a perk is claimed.
inline bool IsPerkTutorialLevel() {
    return UserProperty::Level() == 2 || UserProperty::Level() == 3;
}

/// How rich the gifts are by now, from 0 to 2.
inline int GiftTier() {
    return UserProperty::Level() < 6 ? 0 : UserProperty::Level() < 11 ? 1 : 2;
}

}  // namespace pelora
