#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace pelora {

/// What the game knows of the surface it is shown on, and its wishes for it. The window keeps it up to date and obeys
/// it; without a window it describes one that matches the layout. Window pixels count from the top left, y down.
class Display : public PerWorld<Display> {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }
    void SetSize(int width, int height);

    /// Window pixels to a layout unit.
    float CanvasScale() const;
    /// The window pixels that the screen fills; the rest is letterbox.
    Rect Viewport() const;

    Vec2 PixelToScreen(Vec2 pixel) const;
    Vec2 ScreenToPixel(Vec2 point) const;

    /// The part of the screen that no notch or system bar covers, in layout units.
    Rect SafeArea() const { return safeArea_; }
    void SetSafeArea(Rect area) { safeArea_ = area; }

    /// The share of the window's resolution at which pictures are rasterised.
    float Detail() const;

    /// Dots per inch; 0 when unknown.
    float dpi = 0;
    /// Lowers the resolution on a screen that is denser than the game needs.
    float scaleFactor = 1;
    /// Lowers it further, to save work on a large screen.
    float renderScale = 1;
    int targetFrameRate = 60;
    /// Seconds without input until the screen may sleep. The desktop only knows never and the system's own setting.
    int sleepTimeout = kSystemSleepSetting;

private:
    int width_ = static_cast<int>(kScreenSize.x);
    int height_ = static_cast<int>(kScreenSize.y);
    Rect safeArea_{{0, 0}, kScreenSize};
};

}  // namespace pelora
