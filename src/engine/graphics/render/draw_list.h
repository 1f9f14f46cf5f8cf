#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/render/artwork.h"

namespace pelora {

/// How an artwork's own colours are changed before they are tinted.
enum class Tone : std::uint8_t { Natural, Grayscale, Silhouette };

/// One frame as plain data: convex polygons in layout units, back to front, already clipped. Two equal lists look the
/// same, which is how the window knows that it need not draw.
struct DrawList {
    struct Vertex {
        Vec2 position;
        /// From (0, 0) at the artwork's bottom left to (1, 1) at its top right.
        Vec2 uv;

        bool operator==(const Vertex&) const = default;
    };

    struct Shape {
        /// Null for a plain colour.
        std::shared_ptr<const Artwork> artwork;
        /// How much larger than its natural size the artwork appears.
        float zoom = 1;
        Pixel color;
        Tone tone = Tone::Natural;
        /// The shape's corners are this many of `vertices`, following those of the shape before it.
        int vertexCount = 0;

        bool operator==(const Shape&) const = default;
    };

    Pixel background;
    std::vector<Shape> shapes;
    std::vector<Vertex> vertices;

    bool operator==(const DrawList&) const = default;
};

}  // namespace pelora
