#pragma once

#include <string>

#include "ui/collect/collect_handlers.h"
#include "ui/hud/ui_currency.h"
#include "ui/hud/user_texts.h"
#include "ui/theme/indicators.h"

namespace pelora::theme {

/// A `Counter` of a currency that reads "999" and then "1.23K". With a name, it has a plus button.
Placed<UICurrency, CounterPieces> CurrencyCounter(Node& parent, CurrencyId currencyId, std::string addButtonName = {});
Placed<UICurrency, CounterPieces> CoinCounter(Node& parent, std::string addButtonName = {});

/// A `Counter` of one of the player's stats.
Placed<UIUserStat, CounterPieces> StatCounter(Node& parent, UserStatId stat, std::string_view icon);

/// An empty point, in the middle of its parent, whose children are drawn over all popups.
Placed<Node> FlightOrigin(Node& parent);

/// A receiver whose units burst from the middle of the parent, or wherever it is placed, and fly to `target`.
/// Put it after its counter, and do not put it inside a mask.
template <std::derived_from<CollectHandler> Handler, std::derived_from<AnimConfig> Config = AnimExploseConfig>
Placed<Handler> Flight(Node& parent, Node& target) {
    Node& origin = FlightOrigin(parent);
    Config& config = origin.Add<Config>();
    config.target = target;
    config.bumpTarget = true;
    Handler& handler = origin.Add<Handler>();
    handler.animConfig = config;
    return Place(handler);
}

/// Flies the gains of a counter's currency to its icon: `CoinFlight(root, CoinCounter(topBar))`.
template <std::derived_from<AnimConfig> Config = AnimExploseConfig>
Placed<CollectCurrencyHandler> CoinFlight(Node& parent, UICurrency& counter) {
    const auto handler = Flight<CollectCurrencyHandler, Config>(parent, counter.icon->GetNode());
    handler->uiCurrency = counter;
    return handler;
}

}  // namespace pelora::theme
