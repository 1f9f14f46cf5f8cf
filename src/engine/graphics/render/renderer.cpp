/*
 * Draws a list into a frame texture that lasts from one draw to the next, repainting only what
 * changed, and then copies it to the window. `Resolve` turns shapes into polygons on atlas pages
 * and leaves a footprint for each; comparing these with the previous frame's gives the damage.
 * Footprint 0 is the background, so polygon `i` belongs to footprint `i + 1`. When large repaints
 * go on above an unchanged back, that back is kept in a second texture and copied instead of drawn
 * shape by shape.
 */
#include "engine/graphics/render/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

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
    // Small artworks take half-octave steps and come out about 1.4 to 2 times as large as shown.
    // Others round up to a quarter octave: at a scale of 1.1, 4 * 0.1375 - 0.05 rounds up to 1, so
    // a natural width of 1000 gives 2^0.25 * 1000, or 1190 pixels. The small offsets keep rounding
    // errors from reaching the next step.
    const float stepped = side * zoom <= kLargestOversampledSide ? std::floor(2 * octaves + 2.01f) / 2
                                                                 : std::ceil(4 * octaves - 0.05f) / 4;
    const float limit = std::min(kLargestRasterSide / side, std::sqrt(kLargestRasterArea / (natural.x * natural.y)));
    return std::max(static_cast<int>(std::ceil(natural.x * std::min(std::exp2(stepped), limit) - 0.01f)), 2);
}

/// The rasters of the list's pictures that `wanted` picks.
std::vector<Rasterizer::Order> RastersOf(const DrawList& list, const Display& display, auto wanted) {
    std::vector<Rasterizer::Order> orders;
    for (const DrawList::Shape& shape : list.shapes) {
        if (!shape.artwork) continue;
        Rasterizer::Order order{shape.artwork, shape.tone, RasterWidth(shape.artwork->Size(), shape.zoom, display)};
        if (wanted(order)) orders.push_back(std::move(order));
    }
    return orders;
}

/// Fewer shapes than this at the back are drawn again rather than kept under the rest.
constexpr size_t kLeastShapesUnder = 32;

/// How many footprints the two frames share at the back.
size_t KeptAtTheBack(std::span<const Footprint> before, std::span<const Footprint> after) {
    const auto [kept, _] = std::ranges::mismatch(before, after, {}, &Footprint::hash, &Footprint::hash);
    return static_cast<size_t>(kept - before.begin());
}

float AreaOf(std::span<const Rect> areas) {
    float total = 0;
    for (const Rect& area : areas) total += area.Width() * area.Height();
    return total;
}

SDL_Rect ToSdl(const Rect& area) {
    // Rounding outwards covers each pixel that is touched: from 1.2 to 3.5 gives a start of 1 and
    // a size of 3.
    const Vec2i low(glm::floor(area.min));
    const Vec2i size = Vec2i(glm::ceil(area.max)) - low;
    return {low.x, low.y, size.x, size.y};
}

void UseColor(SDL_Renderer& target, Pixel color) {
    SDL_SetRenderDrawColor(&target, color.r, color.g, color.b, 255);
}

size_t HashOf(std::span<const SDL_Vertex> vertices) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(vertices.data()), vertices.size_bytes()});
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, Rasterizer early)
    : target_(target), atlas_(target, std::move(early)), white_(Texture(1, 1, {255, 255, 255, 255}).AsArtwork()) {}

std::vector<Rasterizer::Order> Renderer::FirstRasters(const DrawList& list, const Display& display) {
    return RastersOf(list, display, [](const Rasterizer::Order&) { return true; });
}

void Renderer::Draw(const DrawList& list, const Display& display, bool exact) {
    ResizeFrame(display.Viewport().Size());
    atlas_.BeginFrame(frameSize_.y, exact);
    drawCalls_ = 0;

    // Taken before `Resolve`, which clears the footprints to write new ones.
    const std::vector<Footprint> before = std::exchange(footprints_, {});
    Resolve(list, display);
    // Regions found before the pages were emptied may now show other pictures. The second pass
    // cannot empty them again, as that happens once a frame at most.
    if (atlas_.StartedAfresh()) Resolve(list, display);

    const std::vector<Rect> damage = DamageBetween(before, footprints_);
    const size_t kept = KeptAtTheBack(before, footprints_);
    const bool repaintsMost = AreaOf(damage) >= frameSize_.x * frameSize_.y / 2.f;
    // The back must have held still for two large repaints in a row, and there must be more of it
    // than the kept layer has. `kept` counts the background: at 51 there are 50 shapes to keep,
    // and a layer that already has 50 is left alone.
    if (repaintsMost && kept == lastKept_ && kept > kLeastShapesUnder && ShapesUnder() + 1 < kept) {
        KeepUnder(kept - 1, list.background);
    }
    lastKept_ = repaintsMost ? kept : 0;
    Repaint(damage, list.background);
    ShowFrame(display);
}

void Renderer::ResizeFrame(Vec2i size) {
    if (size == frameSize_) return;
    // The texture is made before any member changes, so a failure leaves the old frame and its
    // footprints matching. Clearing the footprints afterwards makes the next comparison repaint
    // the whole new texture.
    SdlPtr<SDL_Texture> frame(
        SDL_CreateTexture(&target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!frame) ThrowSdlError("create a frame buffer");
    frame_ = std::move(frame);
    frameSize_ = size;
    footprints_.clear();
    under_.reset();
    underPrints_.clear();
}

void Renderer::Foresee(const DrawList& list, const Display& display) {
    atlas_.Foresee(RastersOf(list, display, [this](const Rasterizer::Order& order) {
        return atlas_.Lacks(order.artwork, order.tone, order.width);
    }));
}

void Renderer::Resolve(const DrawList& list, const Display& display) {
    Foresee(list, display);
    polygons_.clear();
    vertices_.clear();
    footprints_.clear();
    // The background counts as a shape that fills the frame, so a new colour, or an empty list of
    // earlier footprints, damages all of it.
    footprints_.push_back({std::bit_cast<std::uint32_t>(list.background), {{0, 0}, frameSize_}});

    auto next = list.vertices.begin();
    for (const DrawList::Shape& shape : list.shapes) {
        corners_.assign(next, next + shape.vertexCount);
        next += shape.vertexCount;
        const int width = shape.artwork ? RasterWidth(shape.artwork->Size(), shape.zoom, display) : 1;
        // Plain shapes use a white pixel from the atlas, so they can share a draw call with
        // pictures and glyphs.
        AddPolygon(atlas_.Find(shape.artwork ? shape.artwork : white_, shape.tone, width), shape.color);
    }
}

void Renderer::AddPolygon(const Atlas::Region& region, Pixel color) {
    for (const int axis : {0, 1}) {
        // Only the ink is on the page, so texture coordinates beyond it would read a neighbour.
        // Cutting the polygon to the ink also shrinks the area to repaint.
        CutPolygon(corners_, 0, [&](const DrawList::Vertex& corner) { return corner.uv[axis] - region.ink.min[axis]; });
        CutPolygon(corners_, 0, [&](const DrawList::Vertex& corner) { return region.ink.max[axis] - corner.uv[axis]; });
    }
    // A polygon cut away entirely adds neither polygon nor footprint, which keeps the two lists in
    // step.
    if (corners_.size() < 3) return;

    const Vec2 toPixels = Vec2(frameSize_) / kScreenSize;
    const Polygon polygon{region.texture, static_cast<int>(vertices_.size()), static_cast<int>(corners_.size())};
    Rect bounds{frameSize_, {0, 0}};
    for (const DrawList::Vertex& corner : corners_) {
        const Vec2 at = Vec2(corner.position.x, kScreenSize.y - corner.position.y) * toPixels;
        const Vec2 uv = region.placement.Point(corner.uv);
        vertices_.push_back({{at.x, at.y}, std::bit_cast<SDL_Color>(color), {uv.x, uv.y}});
        bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
    }
    polygons_.push_back(polygon);
    // The serial tells apart rasters that took the same place on a page one after the other; their
    // vertices alone would hash alike and the change would go unnoticed.
    footprints_.push_back({HashOf(std::span(vertices_).last(polygon.count)) + region.serial, bounds});
}

void Renderer::Repaint(std::span<const Rect> damage, Pixel background) {
    if (damage.empty()) return;
    const size_t under = ShapesUnder();
    const Rect frame{{0, 0}, frameSize_};
    SDL_SetRenderTarget(&target_, frame_.get());
    for (const Rect& damaged : damage) {
        const SDL_Rect area = ToSdl(damaged.Intersection(frame));
        if (SDL_RectEmpty(&area)) continue;
        // Polygons are blended, so painting beyond the cleared area would lay them over themselves
        // a second time.
        SDL_RenderSetClipRect(&target_, &area);
        if (under > 0) {
            SDL_RenderCopy(&target_, under_.get(), &area, &area);
            ++drawCalls_;
        } else {
            UseColor(target_, background);
            SDL_RenderFillRect(&target_, &area);
        }
        DrawPolygons(under, polygons_.size(), area);
    }
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderTarget(&target_, nullptr);
}

void Renderer::DrawPolygons(size_t first, size_t end, const SDL_Rect& area) {
    const Rect frame{{0, 0}, frameSize_};
    SDL_Texture* batch = nullptr;
    for (size_t i = first; i < end; ++i) {
        const SDL_Rect bounds = ToSdl(footprints_[i + 1].bounds.Intersection(frame));
        if (!SDL_HasIntersection(&bounds, &area)) continue;
        const auto [texture, start, count] = polygons_[i];
        // Drawing order must hold, so a change of texture ends the batch. The first call has no
        // indices yet and does nothing.
        if (texture != batch) Submit(std::exchange(batch, texture));
        // A convex polygon becomes a fan: 5 corners from index 10 give (10, 11, 12), (10, 12, 13)
        // and (10, 13, 14).
        for (int last = start + 2; last < start + count; ++last)
            indices_.insert(indices_.end(), {start, last - 1, last});
    }
    Submit(batch);
}

size_t Renderer::ShapesUnder() {
    // The layer is usable only while all its footprints, background included, still begin the
    // current list. One changed shape among them makes the whole layer stale.
    const bool valid = !underPrints_.empty() && KeptAtTheBack(underPrints_, footprints_) == underPrints_.size();
    if (!valid) {
        // Its memory is better spent elsewhere until another veil comes.
        under_.reset();
        underPrints_.clear();
    }
    return valid ? underPrints_.size() - 1 : 0;
}

void Renderer::KeepUnder(size_t shapes, Pixel background) {
    if (!under_) {
        under_.reset(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frameSize_.x,
                                       frameSize_.y));
        if (!under_) ThrowSdlError("create a frame buffer");
        SDL_SetTextureBlendMode(under_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(under_.get(), SDL_ScaleModeNearest);
    }
    const SDL_Rect all{0, 0, frameSize_.x, frameSize_.y};
    SDL_SetRenderTarget(&target_, under_.get());
    SDL_RenderSetClipRect(&target_, nullptr);
    UseColor(target_, background);
    SDL_RenderFillRect(&target_, &all);
    DrawPolygons(0, shapes, all);
    SDL_SetRenderTarget(&target_, nullptr);
    // One footprint more than there are shapes, for the background. These must match what was just
    // drawn, as `ShapesUnder` judges the layer by them alone.
    underPrints_.assign(footprints_.begin(), footprints_.begin() + static_cast<std::ptrdiff_t>(shapes) + 1);
}

void Renderer::Submit(SDL_Texture* texture) {
    if (indices_.empty()) return;
    SDL_RenderGeometry(&target_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    indices_.clear();
    ++drawCalls_;
}

void Renderer::ShowFrame(const Display& display) {
    if (display.Viewport().Size() != display.Size()) {
        UseColor(target_, kLetterbox);
        SDL_RenderClear(&target_);
    }
    const SDL_Rect area = ToSdl(display.Viewport());
    // The whole frame is copied even when nothing was repainted, since damage concerns only the
    // frame texture and not the window.
    SDL_RenderCopy(&target_, frame_.get(), nullptr, &area);
    ++drawCalls_;
}

}  // namespace pelora
