#include "engine/graphics/render/damage.h"

#include <algorithm>
#include <limits>

namespace pelora {
namespace {

/// Below this many pixels of waste, two rectangles are repainted as one: a rectangle of its own costs more than that.
constexpr float kSpareArea = 128 * 128;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float Area(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Width() * rect.Height();
}

/// Adds a changed rectangle, joining it to the one nearby, or to the one that wastes the least once there are enough.
void Include(std::vector<Rect>& areas, Rect changed) {
    while (!areas.empty()) {
        auto cheapest = areas.end();
        float leastWaste = std::numeric_limits<float>::infinity();
        for (auto area = areas.begin(); area != areas.end(); ++area) {
            const float waste = Area(Union(*area, changed)) - Area(*area) - Area(changed);
            if (waste < leastWaste) std::tie(cheapest, leastWaste) = std::pair(area, waste);
        }
        if (leastWaste > kSpareArea && areas.size() < kMostDamagedAreas) break;
        changed = Union(*cheapest, changed);
        areas.erase(cheapest);
    }
    areas.push_back(changed);
}

}  // namespace

std::vector<Rect> DamageBetween(std::span<const Footprint> before, std::span<const Footprint> after) {
    std::vector<Rect> damage;
    const auto add = [&damage](std::span<const Footprint> changed) {
        for (const auto& [hash, bounds] : changed) Include(damage, bounds);
    };

    // Any matching that keeps the order is correct, so the first match will do.
    for (const Footprint& shape : after) {
        const auto match = std::ranges::find(before, shape.hash, &Footprint::hash);
        if (match == before.end()) {
            add({&shape, 1});
        } else {
            add({before.begin(), match});
            before = {match + 1, before.end()};
        }
    }
    add(before);
    return damage;
}

}  // namespace pelora
