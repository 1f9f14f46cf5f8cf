#pragma once

#include "engine/core/node.h"

namespace pelora {

/// The splash screen, the hub, and the loader with the game's boot steps.
void BuildBootScene(Node& scene);

}  // namespace pelora
