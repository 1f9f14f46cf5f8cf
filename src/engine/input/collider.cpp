/*
 * Picks scene objects by shape, mapping a screen point into the world and from there into each
 * collider's own node space.
 */
#include "engine/input/collider.h"

#include "engine/graphics/camera.h"

namespace pelora {

bool Collider::Contains(Vec2 worldPoint) const {
    // A node flattened to zero scale has no way back to local space, so nothing hits it.
    const Vec2 scale = GetNode().WorldScale();
    return scale.x != 0 && scale.y != 0 && Covers(GetNode().WorldToLocal(worldPoint) - center);
}

std::vector<Collider*> PickAll(const Camera& camera, Vec2 screenPoint, LayerMask layers) {
    const Vec2 point = camera.ScreenToWorld(screenPoint);
    std::vector<Collider*> hits = SceneRoot().FindAllInChildren<Collider>();
    std::erase_if(hits, [&](const Collider* collider) {
        return !collider->ActiveAndEnabled() || !(layers & MaskOfLayer(collider->GetNode().Layer())) ||
               !collider->Contains(point);
    });
    // Sorted ascending, then reversed: found as A, B, C with priorities 0, 1, 0, they become A, C,
    // B and end as B, C, A.
    std::ranges::stable_sort(hits, {}, &Collider::priority);
    std::ranges::reverse(hits);
    return hits;
}

Collider* PickFront(const Camera& camera, Vec2 screenPoint, LayerMask layers) {
    const std::vector<Collider*> hits = PickAll(camera, screenPoint, layers);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace pelora
