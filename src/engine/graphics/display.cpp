/*
 * Converts between window pixels, y down, and layout units, y up, by fitting the fixed layout into
 * the window at one scale and centring it.
 */
#include "engine/graphics/display.h"

#include <algorithm>

namespace pelora {

void Display::SetSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero, so the viewport never comes from an
    // empty window.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

float Display::CanvasScale() const {
    return std::min(width_ / kScreenSize.x, height_ / kScreenSize.y);
}

Rect Display::Viewport() const {
    const Vec2 size = glm::max(glm::round(kScreenSize * CanvasScale()), 1.f);
    const Vec2 corner = glm::floor((Size() - size) / 2.f);
    return {corner, corner + size};
}

Vec2 Display::PixelToScreen(Vec2 pixel) const {
    const Rect viewport = Viewport();
    return Vec2(pixel.x - viewport.min.x, viewport.max.y - pixel.y) * (kScreenSize / viewport.Size());
}

Vec2 Display::ScreenToPixel(Vec2 point) const {
    const Rect viewport = Viewport();
    const Vec2 offset = point * (viewport.Size() / kScreenSize);
    return {viewport.min.x + offset.x, viewport.max.y - offset.y};
}

float Display::Detail() const {
    constexpr float kLeastDetail = 0.25f;
    const float detail = scaleFactor * renderScale;
    // A product of zero or less counts as full detail, while 0.5 * 0.25 = 0.125 is raised to 0.25.
    return detail > 0 ? std::clamp(detail, kLeastDetail, 1.f) : 1;
}

}  // namespace pelora
