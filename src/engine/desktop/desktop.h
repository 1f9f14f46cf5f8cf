#pragma once

#include <string>

/// What the game asks of the desktop that it runs on. A request that the desktop refuses is logged as a warning.
namespace pelora::Desktop {

void SetClipboardText(const std::string& text);
std::string ClipboardText();

/// Tells the player in a box of the desktop's own, its long lines broken to fit the screen, and returns once it is
/// closed. Without a desktop to show it on, as with the offscreen video driver or with no display to reach, it does
/// nothing.
void Alert(const std::string& title, const std::string& message);

/// Hands the address to the desktop's own opener as one argument; no shell ever reads it.
void OpenAddress(const std::string& address);

}  // namespace pelora::Desktop
