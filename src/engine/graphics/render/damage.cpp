#include "engine/graphics/render/damage.h"

#include <algorithm>

namespace pelora {

std::optional<Rect> DamageBetween(std::span<const Footprint> before, std::span<const Footprint> after) {
    std::optional<Rect> damage;
    const auto add = [&damage](std::span<const Footprint> changed) {
        for (const auto& [hash, bounds] : changed) {
            damage = damage ? Rect{glm::min(damage->min, bounds.min), glm::max(damage->max, bounds.max)} : bounds;
        }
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
