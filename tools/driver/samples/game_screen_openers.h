#pragma once

namespace pelora {

/// Lets the showroom open the game's two views, and the popup that needs a booster to speak of.
void AddGameScreenOpeners();

}  // namespace pelora
