#pragma once

#include "platform/local/storage/databases.h"
#include "platform/payments.h"

namespace pelora {

/// A store that takes no money: a payment only keeps its transaction, in a table of the device's database of its
/// own, apart from the game's save, so that a save wiped or started afresh still gets what was paid for.
/// Calls: "store.pay", "store.finish".
class LocalPaymentQueue : public PaymentQueue {
public:
    using Interface = PaymentQueue;

    explicit LocalPaymentQueue(DeviceDatabase& database) : database_(database) {}

    StoreTransaction Pay(std::string_view productId) override;
    std::vector<StoreTransaction> Unfinished() override;
    void Finish(std::string_view transactionId) override;

private:
    DeviceDatabase& database_;
};

}  // namespace pelora
