#pragma once

#include <optional>
#include <string>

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

/// Why no tray piece fits anywhere on the board, if none does.
std::optional<std::string> NoPlacement();

/// Opens the level's gift in the tray, if there is one there.
bool OpenGift(Driver& driver);

/// Taps its way, as a player would, from wherever the game is to a board that accepts a drop. It closes what is in the
/// way, gives up a run that is out of space, gives an armed booster its target, and opens a gift that holds back the
/// tray, forfeiting it. Throws with the reason when it gets nowhere, as after the last map or with a tray that holds
/// no piece.
void TapThroughToBoard(Driver& driver);

}  // namespace pelora
