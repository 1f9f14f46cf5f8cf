#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"

namespace pelora {

class Camera;

/// A set of node layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOfLayer(int layer) {
    return LayerMask{1} << layer;
}

/// A shape by which an object outside the canvases can be picked. It moves, turns and scales with its node.
class Collider : public Component {
public:
    bool Contains(Vec2 worldPoint) const;

    Vec2 center{};
    /// The highest is in front; among equals, the last in the hierarchy.
    int priority = 0;

private:
    virtual bool Covers(Vec2 fromCenter) const = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}

    Vec2 size;

private:
    bool Covers(Vec2 fromCenter) const override { return Rect::FromCenter({}, size).Contains(fromCenter); }
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

    float radius;

private:
    bool Covers(Vec2 fromCenter) const override { return glm::length(fromCenter) <= radius; }
};

/// The enabled colliders of active nodes on those layers that a camera shows at a point of the screen, front first.
std::vector<Collider*> PickAll(const Camera& camera, Vec2 screenPoint, LayerMask layers = kAllLayers);

/// The front one of `PickAll`, if any.
Collider* PickFront(const Camera& camera, Vec2 screenPoint, LayerMask layers = kAllLayers);

}  // namespace pelora
