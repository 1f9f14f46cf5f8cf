#pragma once

namespace pelora {

class Driver;

/// Taps its way, as a player would, from wherever the game is to a board that accepts a drop. It closes what is in the
/// way, and gives up a run that is out of space. Throws when there is no way: after the last map, or with a booster
/// armed.
void TapThroughToBoard(Driver& driver);

}  // namespace pelora
