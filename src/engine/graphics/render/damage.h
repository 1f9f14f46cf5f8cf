#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace pelora {

/// A shape as it went onto the screen: where, and a hash of all that decides its pixels.
struct Footprint {
    std::size_t hash;
    Rect bounds;
};

/// The most rectangles that `DamageBetween` gives. Each costs the frame a draw call per texture that it shows.
inline constexpr std::size_t kMostDamagedAreas = 4;

/// Rectangles outside which two frames have the same shapes in the same order; none when that holds everywhere.
/// Changes far apart get rectangles of their own, so that a frame need not repaint all that lies between them.
std::vector<Rect> DamageBetween(std::span<const Footprint> before, std::span<const Footprint> after);

}  // namespace pelora
