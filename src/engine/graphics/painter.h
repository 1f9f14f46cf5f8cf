#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/render/draw_list.h"

namespace pelora {

/// Everything on the side of a line that `normal` points to. The line passes through `point`.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// How an artwork is coloured.
struct Ink {
    Color color;
    Tone tone = Tone::Natural;
    /// Adds light to what is behind, instead of covering it.
    bool additive = false;
};

/// Adds shapes to a draw list, in the coordinates of one node. It is a value: clip or fade a copy to limit the effect.
/// Clipping cuts the polygons themselves, so a mask costs no draw call.
class Painter {
public:
    using ArtworkPtr = std::shared_ptr<const Artwork>;

    explicit Painter(DrawList& list) : list_(&list) {}

    void Fade(float alpha) { alpha_ *= alpha; }
    bool IsFadedOut() const { return alpha_ <= 0; }

    void Clip(const HalfPlane& kept);
    void Clip(const Rect& kept);

    void Fill(const Rect& area, Color color) const;
    /// Stretches the artwork over the area.
    void Draw(const ArtworkPtr& artwork, const Rect& area, const Ink& ink) const;
    /// Stretches only what lies inside the artwork's border, which is drawn `borderScale` times its natural size. An
    /// artwork without a border is simply stretched.
    void DrawSliced(const ArtworkPtr& artwork, const Rect& area, float borderScale, const Ink& ink) const;
    /// Repeats the artwork from the area's top left corner, `tileScale` times its natural size.
    void DrawTiled(const ArtworkPtr& artwork, const Rect& area, float tileScale, const Ink& ink) const;

    /// From the coordinates that are painted in to the screen.
    Affine transform;
    /// A layout unit in the coordinates of an unscaled node: 1 under a canvas, less in the world.
    float unit = 1;

private:
    float Zoom(Vec2 stretch) const;
    void AddQuad(const ArtworkPtr& artwork, const Rect& area, const Rect& uv, float zoom, const Ink& ink) const;

    DrawList* list_;
    float alpha_ = 1;
    /// In screen coordinates.
    std::vector<HalfPlane> clips_;
};

/// A colour premultiplied by its alpha.
Pixel ToPixel(Color color);

}  // namespace pelora
