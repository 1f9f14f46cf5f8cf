/*
 * Takes a purchase from the buy button through payment to its grant. Free packages skip the
 * payment and are granted directly; others are paid through the payment queue, and the resulting
 * transaction is delivered. Delivery notes the transaction's id along with the grant, so that the
 * same transaction can be delivered again, after a restart for example, without granting twice.
 */
#include "progression/offers/iap_package_process.h"

#include "analytics/tracking_manager.h"
#include "engine/core/log.h"
#include "platform/service_error.h"
#include "progression/offers/user_store.h"
#include "progression/reward_consumer.h"
#include "userdata/local_data.h"

namespace pelora::IAPPackageProcess {

bool Purchase(InStorePackagePtr package) {
    if (!package || !package->Available()) return false;
    if (package->Detail()->free) {
        ConsumePackage(package, IAPPackageType::Consumable);
        return true;
    }
    const auto report = [](PurchaseFailureReason, const std::string& message) { Log::Error("{}", message); };
    return ConsumeProduct(package->AvailableProductId(), package->Detail()->type, package, {UserStore::Ins(), report});
}

bool ConsumeProduct(const std::string& productId, IAPPackageType productType, InStorePackagePtr package,
                    const Callback<PurchaseFailureReason, const std::string&>& onFailed) {
    // A given package decides the product, and `productId` then serves only the error texts.
    const IAPPackage* definition = IAPPackageAsset::Ins().Find(package ? package->AvailableProductId() : productId);
    if (!definition) {
        onFailed(PurchaseFailureReason::ProductUnavailable,
                 "Can not find package with product id " + productId + " in IAPPackageAsset");
        return false;
    }
    if (!package) package = UserStore::Ins().Find(definition->id);
    if (!package) {
        onFailed(PurchaseFailureReason::ProductUnavailable,
                 "Can not find In Store Package with product id " + productId + " in User Store");
        return false;
    }
    try {
        Deliver(Service<PaymentQueue>().Pay(package->AvailableProductId()), package, productType);
    } catch (const ServiceError& error) {
        onFailed(PurchaseFailureReason::PaymentFailed, error.what());
        return false;
    }
    return true;
}

void Deliver(const StoreTransaction& paid, InStorePackagePtr package, IAPPackageType productType) {
    UserStore& store = UserStore::Ins();
    if (!store.Granted(paid.id)) {
        // The note goes in the grant's own write, kept at once beside a turn that the board holds: a delivery after a
        // kill between that and the finish grants nothing.
        const SaveAtOnce together;
        store.NoteGranted(paid.id);
        ConsumePackage(std::move(package), productType);
    }
    // Also reached when the grant was noted earlier, so that a transaction left open by a kill
    // still gets finished.
    store.FinishOnceKept(paid.id);
}

void DeliverUnfinished() {
    std::vector<StoreTransaction> unfinished;
    try {
        unfinished = Service<PaymentQueue>().Unfinished();
    } catch (const ServiceError& error) {
        // Returns before the notes are tidied, because a list that could not be read must not pass
        // for an empty one.
        return Log::Warning("The store's unfinished purchases could not be read: {}", error.what());
    }
    std::set<std::string> held;
    for (const StoreTransaction& paid : unfinished) {
        // Noted before the package is looked up, so that purchases which have to wait count as
        // held too.
        held.insert(paid.id);
        const IAPPackage* definition = IAPPackageAsset::Ins().Find(paid.productId);
        const InStorePackagePtr package = definition ? UserStore::Ins().Find(definition->id) : nullptr;
        if (!package) {
            Log::Warning("A purchase of {} waits for its package to be sold again", paid.productId);
            continue;
        }
        Log::Info("A purchase of {} that was paid for is delivered again", paid.productId);
        Deliver(paid, package, package->Detail()->type);
    }
    UserStore::Ins().ForgetFinished(held);
}

void ConsumePackage(InStorePackagePtr package, IAPPackageType productType) {
    Log::Info("{} Package: {} - {}", EnumName(productType), package->Detail()->name, package->OriginProductId());
    // A free package arrives here without the scope that a delivery opens, so the grant and its
    // bookkeeping need their own.
    const SaveAtOnce together;
    // The doubling is asked for before this purchase is counted.
    RewardConsumer::ConsumeIAPPackage(*package, package->DoublesNextBuy() ? 2 : 1);
    UserStore::Ins().UpdateBuyPackage(*package);
    // Read after the update, so that a total of 1 means this purchase was the first.
    if (UserStore::Ins().TotalBuy() == 1) TrackingManager::OnFirstIAPPurchased();
}

}  // namespace pelora::IAPPackageProcess
