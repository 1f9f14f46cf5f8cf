#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelora {

/// A purchase that the store holds as paid for.
struct StoreTransaction {
    std::string id;
    std::string productId;
};

/// The store's side of a purchase. A purchase is a transaction that the store keeps as unfinished from the moment it
/// is paid for until the game finishes it, which the game does only once the grant is kept. Those still unfinished
/// are delivered again at the next start. Every call is done when it returns, and fails with a `ServiceError`.
class PaymentQueue {
public:
    virtual ~PaymentQueue() = default;

    /// Takes the payment, and keeps the transaction as unfinished.
    virtual StoreTransaction Pay(std::string_view productId) = 0;
    /// In the order that they were paid for.
    virtual std::vector<StoreTransaction> Unfinished() = 0;
    /// Forgets the transaction; one that is not held already is no error.
    virtual void Finish(std::string_view transactionId) = 0;
};

}  // namespace pelora
