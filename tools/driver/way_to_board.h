#pragma once

namespace pelora {

class Button;
class Driver;

/// Of the buttons that can be tapped now, the one that leads most directly towards the board; null when none does.
Button* FindWayOn();

/// The board is being played, with no booster in progress and no popup over it.
bool BoardAcceptsDrop();

/// A booster waits for the player to pick its target. Its instructions may have been closed: that only hides them.
bool BoosterAwaitsTarget();

/// Taps the tray pieces, the dishes and the free cells in turn, until the armed booster has what it needs.
void OfferTargets(Driver& driver);

/// Taps its way, as a player would, from wherever the game is to a board that accepts a drop. It closes what is in the
/// way, gives up a run that is out of space, and gives an armed booster its target. Throws when there is no way, as
/// after the last map.
void TapThroughToBoard(Driver& driver);

}  // namespace pelora
