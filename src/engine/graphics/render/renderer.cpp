#include "engine/graphics/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"

namespace pelora {
namespace {

constexpr Pixel kLetterbox{0x5A, 0x34, 0x20, 0xFF};

constexpr float kLargestRasterSide = 4000;
constexpr float kLargestRasterArea = 2160 * 3840;
/// Up to this many pixels, an artwork is rasterised larger than it is shown.
constexpr float kLargestOversampledSide = 72;

/// The width in pixels at which to rasterise an artwork. Widths come in steps, so that similar sizes share a raster,
/// and the natural size is one of the steps. A small artwork is oversampled: it then stays crisp between two pixels.
int RasterWidth(Vec2 naturalSize, float zoom, const Display& display) {
    const Vec2 natural = naturalSize * display.CanvasScale();
    const float side = std::max(natural.x, natural.y);
    const float octaves = std::log2(zoom * display.Detail());
    const float stepped = side * zoom <= kLargestOversampledSide ? std::floor(2 * octaves + 2.01f) / 2
                                                                 : std::ceil(4 * octaves - 0.05f) / 4;
    const float limit = std::min(kLargestRasterSide / side, std::sqrt(kLargestRasterArea / (natural.x * natural.y)));
    return std::max(static_cast<int>(std::ceil(natural.x * std::min(std::exp2(stepped), limit) - 0.01f)), 2);
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target)
    : target_(target), atlas_(target), white_(Texture(1, 1, {255, 255, 255, 255}).AsArtwork()) {}

void Renderer::Draw(const DrawList& list, const Display& display, bool exact) {
    atlas_.BeginFrame(exact);
    drawCalls_ = 0;
    ClearTo(list.background, display);

    const Vec2 viewSize = display.Viewport().Size();
    const Vec2 toPixels = viewSize / kScreenSize;
    auto corners = list.vertices.begin();
    for (const DrawList::Shape& shape : list.shapes) {
        const Atlas::Region region = RegionFor(shape, display);
        if (region.texture != batchTexture_) Flush();
        batchTexture_ = region.texture;

        const int first = static_cast<int>(vertices_.size());
        for (const DrawList::Vertex& corner : std::span(corners, shape.vertexCount)) {
            const Vec2 at = corner.position * toPixels;
            const Vec2 uv = region.topLeft + Vec2(corner.uv.x, 1 - corner.uv.y) * region.size;
            vertices_.push_back({{at.x, viewSize.y - at.y}, std::bit_cast<SDL_Color>(shape.color), {uv.x, uv.y}});
        }
        for (int i = 2; i < shape.vertexCount; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
        corners += shape.vertexCount;
    }
    Flush();
}

void Renderer::ClearTo(Pixel background, const Display& display) {
    const auto use = [this](Pixel color) { SDL_SetRenderDrawColor(&target_, color.r, color.g, color.b, 255); };
    const Rect viewport = display.Viewport();
    const bool letterboxed = viewport.Size() != display.Size();
    use(letterboxed ? kLetterbox : background);
    SDL_RenderClear(&target_);

    const Vec2i corner(viewport.min);
    const Vec2i size(viewport.Size());
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_RenderSetViewport(&target_, &area);
    if (!letterboxed) return;
    use(background);
    SDL_RenderFillRect(&target_, nullptr);
}

Atlas::Region Renderer::RegionFor(const DrawList::Shape& shape, const Display& display) {
    if (!shape.artwork) return atlas_.Find(white_, Tone::Natural, 1);
    return atlas_.Find(shape.artwork, shape.tone, RasterWidth(shape.artwork->Size(), shape.zoom, display));
}

void Renderer::Flush() {
    if (indices_.empty()) return;
    SDL_RenderGeometry(&target_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace pelora
