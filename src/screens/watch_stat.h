#pragma once

#include <functional>

#include "definitions/records/ids.h"
#include "engine/core/component.h"

namespace pelora {

/// For `OnEnable`: calls back at each write of one of the player's stats, until the component is disabled.
void OnStatChanged(const Component& listener, UserStatId stat, std::function<void()> changed);

/// The same, and also at once.
void WatchStat(const Component& listener, UserStatId stat, std::function<void()> show);

}  // namespace pelora
