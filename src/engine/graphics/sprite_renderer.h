#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace pelora {

/// Shows a sprite in the world, at its node.
class SpriteRenderer : public Tinted {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, int sortingOrder = 0)
        : sprite(std::move(sprite)), sortingOrder(sortingOrder) {}

    std::optional<int> SortingOrder() const override { return sortingOrder; }
    void Paint(Painter painter) const override;

    Sprite sprite;
    int sortingOrder = 0;
    /// The point of the sprite that lies on the node, from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 pivot{0.5f, 0.5f};
    /// In world units; the natural size when absent. A nine-slice picture keeps its border.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;

    /// The sprite turns towards this colour as `flashAmount` goes from 0 to 1.
    Color flashColor;
    float flashAmount = 0;

    /// Only the part inside all of these is shown. They are in the node's own coordinates.
    std::vector<HalfPlane> cuts;

private:
    Rect Bounds(Vec2 naturalSize) const;
    /// Only `Paint` uses it, on the main thread.
    mutable LoadedSprite loaded_;
    Affine Mirror() const { return {.x = {flipX ? -1 : 1, 0}, .y = {0, flipY ? -1 : 1}}; }
};

/// Sorts all the world sprites at and below its node as one, at this order. Their own orders count only among them.
class SortingGroup : public Visual {
public:
    explicit SortingGroup(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    Role GetRole() const override { return Role::GroupsInWorld; }
    std::optional<int> SortingOrder() const override { return sortingOrder; }

    int sortingOrder;
};

}  // namespace pelora
