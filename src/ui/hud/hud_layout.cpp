/*
 * Assembles the counters of the HUD: the theme's Counter supplies the visible pieces, a component
 * is added to the same node, and its handles are pointed at those pieces. The result carries both,
 * so that a caller can go on placing it or pass it to CoinFlight.
 */
#include "ui/hud/hud_layout.h"

#include "definitions/game/game_definition_asset.h"
#include "engine/graphics/canvas.h"
#include "engine/screens/popups.h"
#include "ui/theme/containers.h"

namespace pelora::theme {

Placed<UICurrency, CounterPieces> CurrencyCounter(Node& parent, CurrencyId currencyId, std::string addButtonName) {
    const auto look = Counter(parent, "coin", std::move(addButtonName)).Named("UICurrency");
    auto& counter = look.Add<UICurrency>();
    counter.currencyId = currencyId;
    // CoinFlight aims at this icon's node.
    counter.icon = look.icon;
    counter.valueText = look.label;
    counter.digit = 3;
    return Placed<UICurrency, CounterPieces>(counter, look);
}

Placed<UICurrency, CounterPieces> CoinCounter(Node& parent, std::string addButtonName) {
    // The second name replaces the "UICurrency" given above.
    return CurrencyCounter(parent, CurrencyDefinition::kCoin, std::move(addButtonName)).Named("CoinCounter");
}

Placed<UIUserStat, CounterPieces> StatCounter(Node& parent, UserStatId stat, std::string_view icon) {
    const auto look = Counter(parent, icon).Named("UIUserStat");
    auto& counter = look.Add<UIUserStat>();
    counter.stat = stat;
    counter.target = look.label;
    return Placed<UIUserStat, CounterPieces>(counter, look);
}

Placed<Node> FlightOrigin(Node& parent) {
    const auto origin = Box(parent, "Flight").Size(0).At(kCenter);
    // A canvas of its own, one order above that of the popups, is what lifts the children over
    // them.
    origin.Add<Canvas>(Popups::kCanvasOrder + 1);
    return origin;
}

}  // namespace pelora::theme
