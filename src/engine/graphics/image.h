#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace pelora {

enum class ImageType {
    /// Keeps the border of a nine-slice picture, and stretches any other.
    Sliced,
    /// Stretches even a nine-slice picture as a whole.
    Simple,
    Tiled,
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// The side that a fill starts from. A horizontal fill starts from the left unless this is `Right`, a vertical one from
/// the bottom unless it is `Top`.
enum class FillOrigin { Left, Right, Bottom, Top };

/// Shows a sprite in its node's rectangle, or a plain colour when it has no sprite.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}
    explicit Image(Color plain) { color = plain; }

    /// Gives the node the sprite's natural size.
    void SetNativeSize();

    float PreferredWidth() const override { return sprite.Size().x; }
    float PreferredHeight(float) const override { return sprite.Size().y; }
    void Paint(Painter painter) const override;

    Sprite sprite;
    ImageType type = ImageType::Sliced;
    /// The size of a nine-slice border or of a tile, relative to its natural size.
    float patternScale = 1;
    /// Fits the whole picture inside the rectangle, undistorted.
    bool preserveAspect = false;
    bool grayscale = false;

    /// Shows only `fillAmount` of the image, from 0 to 1. A nine-slice bar keeps its round end as it fills.
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;

private:
    void PaintArea(const Painter& painter, const Painter::ArtworkPtr& artwork, const Rect& area) const;
    void PaintBar(Painter painter, const Painter::ArtworkPtr& artwork, Rect area) const;
    void PaintSector(const Painter& painter, const Painter::ArtworkPtr& artwork, const Rect& area) const;

    /// Only `Paint` uses it, on the main thread.
    mutable LoadedSprite loaded_;
};

}  // namespace pelora
