#pragma once

#include "engine/core/node.h"

namespace pelora {

/// The scene that the game is played in: the playing field, the main screen and the in-game view.
void BuildMainScene(Node& scene);

}  // namespace pelora
