/*
 * Audits that each package that is not free has a display price.
 */
#include "progression/offers/display_price_asset.h"

#include "definitions/audit/content_audit.h"
#include "definitions/features/iap_package_asset.h"

namespace pelora {

void AuditDisplayPrices(ContentAudit& audit) {
    const auto& prices = audit.Open<DisplayPriceAsset>();
    const auto expectPrice = [&](const std::string& productId) {
        audit.Expect(prices.Find(productId).has_value(), "the product \"{}\" has no price", productId);
    };
    for (const IAPPackage* package : IAPPackageAsset::Ins().Packages()) {
        if (package->free) continue;
        expectPrice(package->ProductId());
        // A promoted package can also sell under its promotion id, so that id needs a price of its
        // own.
        if (package->promotedOnActive) expectPrice(package->promotionProductId);
    }
}

}  // namespace pelora
