#pragma once

#include "board/rules/placement.h"
#include "engine/core/template.h"

namespace pelora {

/// An empty dish, as it stands on the board.
Template DishTemplate();

/// A tray piece of empty dishes.
Template PieceTemplate(PlayerDishType type);

}  // namespace pelora
