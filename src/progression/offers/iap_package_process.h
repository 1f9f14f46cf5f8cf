#pragma once

#include <string>

#include "progression/offers/in_store_package.h"

namespace pelora {

enum class PurchaseFailureReason { ProductUnavailable };

/// Turns the purchase of an offer into its rewards and its bookkeeping. No payment is taken.
namespace IAPPackageProcess {

/// What a buy button does. Grants the package, free or not, if it is available, and says whether it did.
bool Purchase(InStorePackagePtr package);

/// Grants the given package or, without one, the player's package of that product.
bool ConsumeProduct(const std::string& productId, IAPPackageType productType, InStorePackagePtr package,
                    const Callback<PurchaseFailureReason, const std::string&>& onFailed);

/// Grants and counts one purchase, and checks nothing.
void ConsumePackage(InStorePackagePtr package, IAPPackageType productType);

}  // namespace IAPPackageProcess
}  // namespace pelora
