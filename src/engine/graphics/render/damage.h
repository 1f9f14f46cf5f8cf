#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace pelora {

/// A shape as it went onto the screen: where, and a hash of all that decides its pixels.
struct Footprint {
    std::size_t hash;
    Rect bounds;
};

/// The rectangle outside which two frames have the same shapes in the same order; nothing when that holds everywhere.
std::optional<Rect> DamageBetween(std::span<const Footprint> before, std::span<const Footprint> after);

}  // namespace pelora
