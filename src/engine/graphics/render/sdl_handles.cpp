/*
 * Gives each SDL handle type the SDL call that releases it, so an `SdlPtr` of that type frees what
 * it holds, and turns SDL's last error into an exception.
 */
#include "engine/graphics/render/sdl_handles.h"

#include <stdexcept>

#include <SDL_render.h>
#include <fmt/format.h>

namespace pelora {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// A later SDL call that fails would replace the reason.
void ThrowSdlError(const char* doing) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", doing, SDL_GetError()));
}

}  // namespace pelora
