#include "engine/desktop/desktop.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace pelora::Desktop {

void SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Nothing was copied: {}", SDL_GetError());
}

std::string ClipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

namespace {

/// The desktop's box is as wide as its longest line, whatever the width of the screen: a line is kept to this many
/// characters, which any screen shows whole.
constexpr std::size_t kBoxLine = 72;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

void Alert(const std::string& title, const std::string& message) {
    // A box finds a display of its own even when the game is told to draw off screen, and would wait there for a click.
    const std::string_view driver = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    if (driver == "offscreen" || driver == "dummy") return;
    // With no display at all, as over a remote shell, the terminal's line is all there is to say.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return;
    const std::string lines = BreakLines(message, kBoxLine);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) != 0) {
        Log::Warning("The message was not shown: {}", SDL_GetError());
    }
}

void OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} was not opened: {}", address, SDL_GetError());
}

}  // namespace pelora::Desktop
