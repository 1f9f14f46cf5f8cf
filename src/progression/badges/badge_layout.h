#pragma once

#include "progression/badges/ui_notify.h"
#include "ui/theme/surfaces.h"

namespace pelora::theme {

/// A red dot on the top right corner of its parent, there while the group, shop or quest of this id has a reward
/// waiting. The battle pass needs no id.
inline Placed<UINotify> NotifyBadge(Node& parent, NotifyType type, int id = kNoId) {
    auto& badge = Badge(parent).Add<UINotify>();
    badge.notify = type;
    badge.achievementGroupId = id;
    badge.questGroupId = id;
    badge.shopId = id;
    badge.iapGroupId = id;
    badge.questId = id;
    return Place(badge);
}

}  // namespace pelora::theme
