#pragma once

#include <string>

/// What the game asks of the desktop that it runs on. A request that the desktop refuses is logged as a warning.
namespace pelora::Desktop {

void SetClipboardText(const std::string& text);
std::string ClipboardText();

/// Hands the address to the desktop's own opener as one argument; no shell ever reads it.
void OpenAddress(const std::string& address);

}  // namespace pelora::Desktop
