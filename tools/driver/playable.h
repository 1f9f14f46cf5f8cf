#pragma once

namespace pelora {

class Driver;

bool AllMapsCleared();

/// Proves that the player is not stuck: by taps alone it gets to the board, uses up an armed booster, forfeits a gift
/// that holds back the tray, and makes one drop, which the board must accept. A game whose maps are all cleared needs
/// only to offer a way on. Throws, saying where it got stuck, otherwise.
void ProvePlayable(Driver& driver);

}  // namespace pelora
