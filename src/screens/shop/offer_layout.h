#pragma once

#include "progression/offers/views/ui_iap_package.h"
#include "ui/theme/buttons.h"

namespace pelora {

/// The packages and groups that the screens place by hand. The ids agree with IAPPackageAsset.json.
namespace Offers {
inline constexpr int kStarterPack = 2101;
inline constexpr int kNoAds = 2102;
inline constexpr int kSpecialOffer = 2201;
inline constexpr int kCoinPacks = 2300;
inline constexpr int kBundles = 2400;
}  // namespace Offers

/// The popups of the starter pack, the special offer and the game without ads.
void RegisterOfferPopups();

namespace theme {

/// Makes a node the card of a package: it is hidden while that is not to be had.
UIIAPPackage& OfferOn(Node& node, int packageId);
/// A card's buy button, with the price on it.
PlacedButton BuyButton(Node& parent, std::string name, UIIAPPackage& card);
/// Marks a gain with a chime, and with confetti over `source`.
void Celebrate(const Node& source);

/// A wide card, 300 high, with a package's picture, name and rewards. Its button is "buy", the name, "Btn".
Placed<Node> BundleCard(Node& parent, std::string_view name, int packageId, float width, Sprite backing = "ui/card");
/// The same in a strip, 190 high, for a popup with another purpose.
Placed<Node> OfferStrip(Node& parent, std::string_view name, int packageId, float width);

}  // namespace theme
}  // namespace pelora
