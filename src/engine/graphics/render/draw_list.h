#pragma once

#include <algorithm>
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

/// Cuts the convex polygon at the end of `vertices`, which starts at `first`, down to where a linear function of its
/// vertices is not negative.
void CutPolygon(std::vector<DrawList::Vertex>& vertices, size_t first, auto depth) {
    const size_t end = vertices.size();
    if (std::all_of(vertices.begin() + first, vertices.end(), [&](const auto& vertex) { return depth(vertex) >= 0; }))
        return;
    for (size_t i = first; i < end; ++i) {
        const DrawList::Vertex from = vertices[i];
        const DrawList::Vertex to = vertices[i + 1 < end ? i + 1 : first];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth >= 0) vertices.push_back(from);
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            vertices.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
        }
    }
    vertices.erase(vertices.begin() + first, vertices.begin() + end);
}

}  // namespace pelora
