#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace pelora {

/// A colour as the graphics card gets it. Red, green and blue are already multiplied by alpha, so that filtering never
/// drags the colour of transparent pixels into an edge.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels, top row first.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    /// Fills a row from red, green, blue and alpha bytes that are not premultiplied yet.
    void SetRow(int y, const std::uint8_t* bytes);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

/// The widths of the edges of a nine-slice picture, which do not stretch.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// Anything that can become pixels at a size of the renderer's choosing: a drawing, a glyph, a texture. It never
/// changes, so its address identifies its pixels.
class Artwork {
public:
    explicit Artwork(Vec2 size, SliceBorder border = {}) : size_(size), border_(border) {}
    virtual ~Artwork() = default;

    Vec2 Size() const { return size_; }
    const SliceBorder& Border() const { return border_; }

    /// The whole artwork, from edge to edge of a bitmap that is about `width` pixels wide.
    virtual Bitmap Rasterize(int width) const = 0;
    /// Whether `Rasterize` may run on any thread, and on several at once.
    virtual bool RasterizesOnAnyThread() const { return false; }

private:
    Vec2 size_;
    SliceBorder border_;
};

}  // namespace pelora
