#pragma once

#include <string>

#include "platform/payments.h"
#include "progression/offers/in_store_package.h"

namespace pelora {

enum class PurchaseFailureReason { ProductUnavailable, PaymentFailed };

/// Turns the purchase of an offer into its rewards and its bookkeeping, as stores do: a paid purchase stays
/// unfinished with the store until its grant is kept. No money is taken.
namespace IAPPackageProcess {

/// What a buy button does. Grants the package, free or not, if it is available, and says whether it did.
bool Purchase(InStorePackagePtr package);

/// Pays for the given package or, without one, the player's package of that product, and delivers it.
bool ConsumeProduct(const std::string& productId, IAPPackageType productType, InStorePackagePtr package,
                    const Callback<PurchaseFailureReason, const std::string&>& onFailed);

/// Grants and counts one purchase, and checks nothing.
void ConsumePackage(InStorePackagePtr package, IAPPackageType productType);

/// Grants a paid transaction unless the save notes it as granted, and finishes it with the store once that is kept.
void Deliver(const StoreTransaction& paid, InStorePackagePtr package, IAPPackageType productType);
/// Delivers what the store holds as paid for and not finished: purchases whose grant a kill or a quit did not keep.
void DeliverUnfinished();

}  // namespace IAPPackageProcess
}  // namespace pelora
