#pragma once

#include "board/effects/object_pool.h"
#include "board/gameplay_layout.h"

namespace pelora {

/// Adds a child with all the board's pools, and the look of what is in them.
ObjectPool& AddObjectPool(Node& parent, GameplayPickups pickups);

}  // namespace pelora
