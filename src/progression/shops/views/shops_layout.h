#pragma once

#include "progression/shops/views/ui_shop_item.h"
#include "ui/theme/buttons.h"

namespace pelora {

inline constexpr char kCurrencyShopPopup[] = "CurrencyShopPopup";

void RegisterShopTemplates();

/// Queues a popup with the items of a shop, its countdown and the player's money.
void ShowCurrencyShop(ShopId shopId);

namespace theme {

/// Lets the icon and the label of a `PriceButton` show a price.
UIPrice& PriceOn(const PlacedButton& button);

/// Dresses the node of a shop's cell as a card, 260 by 390, and wires the cell's parts.
void DressShopCell(UIShopItem& cell);

}  // namespace theme

}  // namespace pelora
