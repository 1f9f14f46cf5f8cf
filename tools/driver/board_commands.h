#pragma once

#include "engine/data/json.h"

namespace pelora {

class Driver;

/// `start`, `drop`, `pick`, `play`, `set` and `booster`.
void AddBoardCommands(Driver& driver);

/// Adds the board, the tray, the stats and the coins to the `state` answer.
void DescribePlayer(Json& state);

}  // namespace pelora
