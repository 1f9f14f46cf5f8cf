#pragma once

#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/graphics/display.h"
#include "engine/graphics/render/atlas.h"
#include "engine/graphics/render/damage.h"
#include "engine/graphics/render/draw_list.h"

namespace pelora {

/// Turns a draw list into as few calls to the graphics card as the atlas allows. Where there is no card every pixel is
/// dear, so it keeps the last frame and paints over only the part that has changed.
class Renderer {
public:
    /// `early` may already be at work on the rasters of the first frame.
    explicit Renderer(SDL_Renderer& target, Rasterizer early = {});

    /// All that the first frame will rasterise, which can begin before there is anything to draw on.
    static std::vector<Rasterizer::Order> FirstRasters(const DrawList& list, const Display& display);

    /// With `exact`, every artwork is rasterised for the size it has in this very frame.
    void Draw(const DrawList& list, const Display& display, bool exact);

    /// Whether drawing the last list again would make it sharper.
    bool IsProvisional() const { return atlas_.UsedStandIn(); }
    int DrawCalls() const { return drawCalls_; }
    size_t TextureBytes() const { return atlas_.Bytes(); }

private:
    /// A run of `vertices_`.
    struct Polygon {
        SDL_Texture* texture;
        int first;
        int count;
    };

    void ResizeFrame(Vec2i size);
    void Resolve(const DrawList& list, const Display& display);
    void Foresee(const DrawList& list, const Display& display);
    void AddPolygon(const Atlas::Region& region, Pixel color);
    void Repaint(std::span<const Rect> damage, Pixel background);
    void DrawPolygons(size_t first, size_t end, const SDL_Rect& area);
    size_t ShapesUnder();
    void KeepUnder(size_t shapes, Pixel background);
    void Submit(SDL_Texture* texture);
    void ShowFrame(const Display& display);

    SDL_Renderer& target_;
    Atlas atlas_;
    std::shared_ptr<const Artwork> white_;

    SdlPtr<SDL_Texture> frame_;
    Vec2i frameSize_;
    /// What `frame_` holds: its background, and then one for each polygon.
    std::vector<Footprint> footprints_;

    /// The shapes at the back that stay the same while all in front of them is repainted, frame after frame, as under
    /// a veil that fades. A repaint copies them from here instead of drawing them again.
    SdlPtr<SDL_Texture> under_;
    /// What `under_` holds, as `footprints_` does; empty when it holds nothing.
    std::vector<Footprint> underPrints_;
    /// How many footprints at the back the last frame kept from the one before, when it repainted most of itself.
    size_t lastKept_ = 0;

    std::vector<DrawList::Vertex> corners_;
    std::vector<Polygon> polygons_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace pelora
