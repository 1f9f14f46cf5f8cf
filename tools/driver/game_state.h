#pragma once

#include <optional>
#include <string_view>

#include "engine/data/json.h"

namespace pelora {

/// What the game is still doing by itself; nothing when it waits for the player.
std::optional<std::string_view> PendingActivity();

/// Adds the members of the `state` answer.
void DescribeState(Json& state);

}  // namespace pelora
