#pragma once

#include <exception>
#include <string>

namespace pelora {

/// What the player is told of a launch that failed, in the game's words. The terminal's line keeps the detail for
/// whoever can act on it; this is for a player who started the game from the desktop and sees no terminal: which of the
/// game's files is damaged or missing, or which data folder cannot be used, and what to do about it.
std::string LaunchFailureMessage(const std::exception_ptr& failure);

}  // namespace pelora
