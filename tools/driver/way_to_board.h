#pragma once

namespace pelora {

class Button;
class Driver;

/// Of the buttons that can be tapped now, the one that leads most directly towards the board; null when none does.
Button* FindWayOn();

/// The board is being played, with no booster in progress and no popup over it.
bool BoardAcceptsDrop();

/// Taps its way, as a player would, from wherever the game is to a board that accepts a drop. It closes what is in the
/// way, and gives up a run that is out of space. Throws when there is no way: after the last map, or with a booster
/// armed.
void TapThroughToBoard(Driver& driver);

}  // namespace pelora
