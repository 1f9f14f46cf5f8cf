#pragma once

#include "engine/data/json.h"

namespace pelora {

class Driver;

/// `start`, `drop`, `pick`, `play`, `set` and `booster`.
void AddBoardCommands(Driver& driver);

/// Adds the board, the tray and what `DescribeKept` adds to the `state` answer.
void DescribePlayer(Json& state);
/// Adds the stats, the coins and the stored run: what a start would take up.
void DescribeKept(Json& state);

}  // namespace pelora
