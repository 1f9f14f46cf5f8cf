#pragma once

#include <optional>
#include <string_view>

#include "engine/data/json.h"

namespace pelora {

/// What the game is still doing by itself; nothing when it waits for the player.
std::optional<std::string_view> PendingActivity();

class Driver;

/// Runs frames until the boot has loaded the player's data, which would otherwise overwrite what a command arranges.
/// Fails at once while the boot waits for a sign-in, and after a minute.
void AwaitBoot(Driver& driver);

/// Adds the members of the `state` answer.
void DescribeState(Json& state);

}  // namespace pelora
