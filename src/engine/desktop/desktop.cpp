#include "engine/desktop/desktop.h"

#include <memory>

#include <SDL.h>

#include "engine/core/log.h"

namespace pelora::Desktop {

void SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Nothing was copied: {}", SDL_GetError());
}

std::string ClipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} was not opened: {}", address, SDL_GetError());
}

}  // namespace pelora::Desktop
