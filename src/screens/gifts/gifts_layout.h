#pragma once

#include "board/gameplay_layout.h"
#include "screens/gifts/ui_custom_pie_fillbar.h"
#include "ui/theme/placed.h"

namespace pelora {

void RegisterPerkPopups();

/// The gift box and the pie, for the board's pools.
GameplayPickups Pickups();

namespace theme {

/// A bar with a pie over its left end, 300 by 80 until it is given a width.
Placed<UICustomPieFillbar> PieBar(Node& parent);

}  // namespace theme
}  // namespace pelora
