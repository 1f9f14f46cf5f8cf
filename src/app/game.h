#pragma once

#include "app/launch_options.h"
#include "engine/core/world.h"
#include "platform/local/local_device.h"

namespace pelora {

inline constexpr char kGameTitle[] = "Half Dozen";

/// Makes an empty world into the game, ready for its first frame: content, services, registries and the boot scene.
/// Throws, with one line for the player, when the content is unusable, the profile unknown or the data folder cannot be
/// had. The data folder is touched last.
void ComposeGame(World& world, const LaunchOptions& options, DesktopAccess desktop);

}  // namespace pelora
