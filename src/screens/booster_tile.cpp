/*
 * Builds a booster's card from theme parts inside a plain button, and returns the button with
 * handles to those parts, so that a caller can change the count later.
 */
#include "screens/booster_tile.h"

namespace pelora::theme {

Placed<Button, BoosterTilePieces> BoosterTile(Node& parent, const BagBooster& booster, std::string_view prefix,
                                              Vec2 size) {
    const auto button = PlainButton(parent, fmt::format("{}{}Btn", prefix, booster.name)).Size(size.x, size.y);
    BoosterTilePieces pieces{button};
    pieces.face = Card(*button.body);
    pieces.icon = Picture(*button.body, booster.icon, 0).Fill({16, 18, 16, 76});
    pieces.label = Heading(*button.body, booster.Caption(), 36).Size(size.x - 28, 44).At(kBottom, 0, 52);
    // The count starts as "0"; the stock is not read here.
    const auto badge = Badge(*button.body, "0");
    pieces.badge = badge;
    pieces.amount = badge.label;
    return Placed<Button, BoosterTilePieces>(*button, pieces);
}

}  // namespace pelora::theme
