#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "engine/core/world.h"
#include "platform/local/local_device.h"

namespace pelora {

inline constexpr char kGameTitle[] = "Half Dozen";

/// Makes an empty world into the game, ready for its first frame: content, services, registries and the boot scene.
/// Throws, with one line for the player, when the content is unusable, the profile unknown or the data folder cannot be
/// had. The data folder is touched last.
void ComposeGame(World& world, const LaunchOptions& options, DesktopAccess desktop);

/// Shows the player a message of the game's, and returns once it has been read.
using TellPlayer = std::function<void(const std::string& message)>;

/// Composes the game from its command line, as the desktop starts it. A launch that fails is also told to the player
/// through `tell`, in the words of `LaunchFailureMessage`, before the failure goes on to end the program. Gives false
/// when `--help` or `--version` has been answered.
bool LaunchGame(World& world, std::vector<std::string> arguments, const TellPlayer& tell);

}  // namespace pelora
