/*
 * Paints a sprite around its pivot, with the flash as a second silhouette on top.
 */
#include "engine/graphics/sprite_renderer.h"

namespace pelora {

Rect SpriteRenderer::Bounds(Vec2 naturalSize) const {
    const Vec2 shown = size.value_or(naturalSize);
    // With a pivot of (0.25, 0.5) and a size of 4 by 2, the corners are (-1, -1) and (3, 1).
    return {-pivot * shown, (1.f - pivot) * shown};
}

void SpriteRenderer::Paint(Painter painter) const {
    const auto& artwork = loaded_.Of(sprite);
    if (!artwork) return;
    for (const HalfPlane& kept : cuts) painter.Clip(kept);
    if (flipX || flipY) painter.transform = painter.transform * Mirror();

    const Rect area = Bounds(artwork->Size() * painter.unit);
    painter.DrawSliced(artwork, area, painter.unit, {.color = color, .additive = additive});
    if (flashAmount <= 0) return;
    // Includes the sprite's own alpha, so a half-transparent sprite flashes at half strength.
    painter.Fade(std::min(flashAmount, 1.f) * color.a);
    painter.DrawSliced(artwork, area, painter.unit, {.color = flashColor, .tone = Tone::Silhouette});
}

}  // namespace pelora
