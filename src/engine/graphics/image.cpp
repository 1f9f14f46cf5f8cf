/*
 * Paints a sprite or a plain rectangle, whole or partly filled. `Paint` settles the artwork and
 * the area, then picks a path: the bar and the sector only add clips to a copy of the painter, and
 * both end in `PaintArea`, which alone draws.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace pelora {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
    // The tighter axis decides: a 50 by 50 shape in a 200 by 100 area has room (4, 2), so it
    // becomes 100 by 100.
    const Vec2 room = area.Size() / shape;
    return Rect::FromCenter(area.Center(), shape * std::min(room.x, room.y));
}

float AngleOf(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return kPi / 2;
        case FillOrigin::Left: return kPi;
        case FillOrigin::Bottom: return -kPi / 2;
    }
    return 0;
}

/// The normal that points anticlockwise from a ray at this angle.
Vec2 LeftOf(float angle) {
    return {-std::sin(angle), std::cos(angle)};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite.Exists()) GetNode().SetSize(sprite.Size());
}

void Image::Paint(Painter painter) const {
    const auto& artwork = loaded_.Of(sprite);
    // A sprite that is set but yields no artwork draws nothing; going on would paint a plain
    // rectangle in its place.
    if (sprite && !artwork) return;
    Rect area = GetNode().LocalRect();
    if (artwork && preserveAspect) area = FitInside(area, artwork->Size());

    if (fillMethod == FillMethod::None || fillAmount >= 1) return PaintArea(painter, artwork, area);
    // Written as a negation so that NaN, which also fails the test above, draws nothing.
    if (!(fillAmount > 0)) return;
    if (fillMethod == FillMethod::Radial) return PaintSector(painter, artwork, area);
    PaintBar(std::move(painter), artwork, area);
}

void Image::PaintArea(const Painter& painter, const Painter::ArtworkPtr& artwork, const Rect& area) const {
    if (!artwork) return painter.Fill(area, color);
    const Ink ink{color, grayscale ? Tone::Grayscale : Tone::Natural};
    switch (type) {
        case ImageType::Sliced: return painter.DrawSliced(artwork, area, patternScale, ink);
        case ImageType::Simple: return painter.Draw(artwork, area, ink);
        case ImageType::Tiled: return painter.DrawTiled(artwork, area, patternScale, ink);
    }
}

void Image::PaintBar(Painter painter, const Painter::ArtworkPtr& artwork, Rect area) const {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // An origin that does not belong to the axis falls back to left or bottom.
    const bool backwards = fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    const auto leading = [&](float length) {
        Rect part = area;
        if (backwards) {
            part.min[axis] = area.max[axis] - length;
        } else {
            part.max[axis] = area.min[axis] + length;
        }
        return part;
    };

    const float fullLength = area.Size()[axis];
    const float length = fullLength * fillAmount;
    painter.Clip(leading(length));
    if (artwork && type == ImageType::Sliced && artwork->Border().Any()) {
        const SliceBorder& border = artwork->Border();
        const float ends = (axis == 0 ? border.left + border.right : border.top + border.bottom) * patternScale;
        // The picture is laid out no shorter than its two end borders, so that they are not
        // squeezed. With ends of 40 and a length of 10, a bar 40 long is drawn and the clip shows
        // its first 10; from 40 on, picture and clip grow together.
        area = leading(std::min(std::max(length, ends), fullLength));
    }
    PaintArea(painter, artwork, area);
}

void Image::PaintSector(const Painter& painter, const Painter::ArtworkPtr& artwork, const Rect& area) const {
    const float sweep = 2 * kPi * fillAmount;
    // Angles grow anticlockwise, so a clockwise fill begins its sweep early and ends at the
    // origin. A quarter from the top runs from 0 to 90 degrees, the upper right.
    const float start = AngleOf(fillOrigin) - (fillClockwise ? sweep : 0);
    // Only a sector of up to half a turn is convex, so it is drawn in two halves.
    const float middle = start + sweep / 2;
    for (const auto& [from, to] : {std::pair(start, middle), std::pair(middle, start + sweep)}) {
        Painter half = painter;
        half.Clip(HalfPlane{area.Center(), LeftOf(from)});
        // The first clip keeps what is anticlockwise of `from`, this one what is clockwise of
        // `to`.
        half.Clip(HalfPlane{area.Center(), -LeftOf(to)});
        PaintArea(half, artwork, area);
    }
}

}  // namespace pelora
