/*
 * Turns rectangles into clipped polygons in screen coordinates and appends them to the draw list.
 * The public drawing methods all reduce to `AddQuad`, which applies the transform, the fade and
 * the clips. Clips are stored in screen coordinates when they are added, so a later change of
 * `transform` does not move them.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelora {
namespace {

using Vertex = DrawList::Vertex;

constexpr Rect kWholeArtwork{{0, 0}, {1, 1}};

// Compares only the bounding box, so a slanted polygon near a corner may be kept though it shows
// nothing. A box without width or height is rejected. The polygon must not be empty.
bool TouchesScreen(std::span<const Vertex> polygon) {
    Vec2 low = polygon[0].position;
    Vec2 high = low;
    for (const Vertex& vertex : polygon) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return low.x < high.x && low.y < high.y && high.x > 0 && high.y > 0 && low.x < kScreenSize.x &&
           low.y < kScreenSize.y;
}

}  // namespace

Pixel ToPixel(Color color) {
    // The comparison is false for NaN, which therefore becomes 0.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
    // Adding 0.5 rounds to nearest: a full channel at alpha 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [&](float value) { return static_cast<std::uint8_t>(unit(value) * unit(color.a) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void Painter::Clip(const HalfPlane& kept) {
    // A normal does not survive a skew or a mirror, but the direction of its line does.
    const Vec2 along = transform.Vector({-kept.normal.y, kept.normal.x});
    const Vec2 across(along.y, -along.x);
    // Turning the line back by a right angle gives the wrong side under a mirror. When x is
    // flipped, the normal (1, 0) gives `across` (1, 0) but transforms to (-1, 0); the negative
    // product reveals it, and the sign is reversed.
    const bool mirrored = glm::dot(across, transform.Vector(kept.normal)) < 0;
    clips_.push_back({transform.Point(kept.point), mirrored ? -across : across});
}

void Painter::Clip(const Rect& kept) {
    clips_.reserve(clips_.size() + 4);
    Clip(HalfPlane{kept.min, {1, 0}});
    Clip(HalfPlane{kept.min, {0, 1}});
    Clip(HalfPlane{kept.max, {-1, 0}});
    Clip(HalfPlane{kept.max, {0, -1}});
}

void Painter::Fill(const Rect& area, Color color) const {
    AddQuad(nullptr, area, kWholeArtwork, 1, {color});
}

void Painter::Draw(const ArtworkPtr& artwork, const Rect& area, const Ink& ink) const {
    AddQuad(artwork, area, kWholeArtwork, Zoom(area.Size() / artwork->Size()), ink);
}

void Painter::DrawSliced(const ArtworkPtr& artwork, const Rect& area, float borderScale, const Ink& ink) const {
    const SliceBorder& border = artwork->Border();
    if (!border.Any()) return Draw(artwork, area, ink);

    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Where the corners do not fit they shrink on both axes, and so stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    // Borders of 10 and 10 in a width of 10 leave room for 0.5, so a `borderScale` of 1 drops to
    // 0.5. The lower limit on the divisor avoids dividing by zero on an axis without borders.
    const float scale = std::min({borderScale, room.x, room.y});
    if (scale <= 0) return;

    const std::array<Vec2, 4> at{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<Vec2, 4> uv{Vec2(0), low / artwork->Size(), 1.f - high / artwork->Size(), Vec2(1)};
    // All nine parts share the zoom of the corners, although the middle ones stretch differently.
    const float zoom = Zoom(Vec2(scale));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddQuad(artwork, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                    {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, zoom, ink);
        }
    }
}

void Painter::DrawTiled(const ArtworkPtr& artwork, const Rect& area, float tileScale, const Ink& ink) const {
    constexpr float kMostTiles = 10'000;
    const Vec2 tile = artwork->Size() * tileScale;
    const Vec2 count = glm::ceil(area.Size() / tile);
    // The negation also catches a NaN count, such as from an empty area with an empty tile. Too
    // many tiles fall back to one stretched picture.
    if (!(count.x * count.y <= kMostTiles)) return Draw(artwork, area, ink);

    Painter clipped = *this;
    // Whole tiles may overrun the right and bottom edges: tiles of 10 in an area of 25 make three
    // columns, and the clip cuts the last in half.
    clipped.Clip(area);
    // Rows count downwards from the top, while y points up.
    const auto corner = [&](int x, int y) { return Vec2(area.min.x + x * tile.x, area.max.y - y * tile.y); };
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) clipped.Draw(artwork, {corner(x, y + 1), corner(x + 1, y)}, ink);
    }
}

float Painter::Zoom(Vec2 stretch) const {
    const float x = glm::length(transform.Vector({stretch.x, 0}));
    const float y = glm::length(transform.Vector({0, stretch.y}));
    // Filtering can halve a picture cleanly, but no more, which limits the zoom of one that is squeezed on one axis.
    return std::min(std::max(x, y), 2 * std::min(x, y));
}

void Painter::AddQuad(const ArtworkPtr& artwork, const Rect& area, const Rect& uv, float zoom, const Ink& ink) const {
    Color color = ink.color;
    color.a *= alpha_;
    Pixel pixel = ToPixel(color);
    // This test has to come before alpha is cleared for additive ink, or every additive shape
    // would be dropped as invisible.
    if (pixel.a == 0 || !(area.min.x < area.max.x && area.min.y < area.max.y && zoom > 0)) return;
    if (ink.additive) pixel.a = 0;

    std::vector<Vertex>& vertices = list_->vertices;
    const size_t first = vertices.size();
    vertices.push_back({transform.Point(area.min), uv.min});
    vertices.push_back({transform.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}});
    vertices.push_back({transform.Point(area.max), uv.max});
    vertices.push_back({transform.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}});
    // Each clip trims the polygon at the end of the shared vertex list, from `first` on, and hands
    // what is left to the next.
    for (const HalfPlane& kept : clips_) {
        CutPolygon(vertices, first,
                   [&](const Vertex& vertex) { return glm::dot(vertex.position - kept.point, kept.normal); });
    }

    const auto polygon = std::span(vertices).subspan(first);
    // Taking the vertices back keeps the list in step with the shapes, which record how many
    // vertices they have.
    if (polygon.size() < 3 || !TouchesScreen(polygon)) return vertices.resize(first);
    list_->shapes.push_back({artwork, zoom, pixel, ink.tone, static_cast<int>(polygon.size())});
}

}  // namespace pelora
