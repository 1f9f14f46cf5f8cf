#pragma once

#include <vector>

#include <SDL_render.h>

#include "engine/graphics/display.h"
#include "engine/graphics/render/atlas.h"
#include "engine/graphics/render/draw_list.h"

namespace pelora {

/// Turns a draw list into as few calls to the graphics card as the atlas allows.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target);

    /// With `exact`, every artwork is rasterised for the size it has in this very frame.
    void Draw(const DrawList& list, const Display& display, bool exact);

    /// Whether drawing the last list again would make it sharper.
    bool IsProvisional() const { return atlas_.UsedStandIn(); }
    int DrawCalls() const { return drawCalls_; }
    size_t TextureBytes() const { return atlas_.Bytes(); }

private:
    void ClearTo(Pixel background, const Display& display);
    Atlas::Region RegionFor(const DrawList::Shape& shape, const Display& display);
    void Flush();

    SDL_Renderer& target_;
    Atlas atlas_;
    std::shared_ptr<const Artwork> white_;

    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace pelora
