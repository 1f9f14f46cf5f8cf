#pragma once

#include "board/state/user_property.h"

namespace pelora {

/// The levels whose gifts teach how a perk is claimed.
inline bool IsPerkTutorialLevel() {
    return UserProperty::Level() == 2 || UserProperty::Level() == 3;
}

inline constexpr int kBestGiftTier = 2;

/// How rich the gifts are by now, from 0 on.
inline int GiftTier() {
    return UserProperty::Level() < 6 ? 0 : UserProperty::Level() < 11 ? 1 : kBestGiftTier;
}

}  // namespace pelora
