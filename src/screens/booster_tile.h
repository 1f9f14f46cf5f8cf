#pragma once

#include "screens/bag_boosters.h"
#include "ui/theme/theme.h"

namespace pelora::theme {

struct BoosterTilePieces : ButtonPieces {
    /// The red dot on its corner, and the count in it.
    Handle<Node> badge;
    Handle<Label> amount;
};

/// A card with a booster's picture, its name and its count. The button is named `prefix`, the booster's name, "Btn".
Placed<Button, BoosterTilePieces> BoosterTile(Node& parent, const BagBooster& booster, std::string_view prefix,
                                              Vec2 size);

}  // namespace pelora::theme
