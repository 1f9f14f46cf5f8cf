#pragma once

#include <optional>

#include "board/rules/board_state.h"
#include "board/rules/random_below.h"

namespace pelora {

/// The points for a completed dish. `combo` counts this dish, so it is 1 for the first of a streak. Points saturate at
/// the largest int, as the stats that hold them do.
int DishPoints(int baseScore, int collectionLevel, int combo, bool doubled);

/// `a + b`, held at the limits of an int rather than wrapped round.
int SaturatedSum(int a, int b);

/// What a completed dish adds to the pie bar, which starts to fill at level 2.
int PiePoints(int level);

/// One completed dish in twenty drops a collection card, in a colour that is still on the board.
std::optional<ColorType> DrawCard(const BoardState& board, const RandomBelow& random);

/// How many times over the pie bar has filled: the pies that it has paid for and that are still to be tapped. None
/// without a capacity.
int PieUps(int pie, int maxPie);

/// What is left in the score bar or the pie bar after it has reached its target.
int CarriedOver(int points, int target);

/// Whether finishing `level` finishes its map. A map's last level only marks the end, and is never played.
bool CompletesMap(int level, int lastLevelOfMap);

}  // namespace pelora
