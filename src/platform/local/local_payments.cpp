/*
 * Keeps a row for each payment from Pay until Finish, so a purchase cut short in between turns up
 * again in Unfinished.
 */
#include "platform/local/local_payments.h"

#include "platform/encoding/crypto.h"
#include "platform/local/faults.h"

namespace pelora {

StoreTransaction LocalPaymentQueue::Pay(std::string_view productId) {
    // Checked before the insert, so a failed payment leaves no transaction behind.
    Faults::Ins().Check("store.pay");
    StoreTransaction paid{Crypto::RandomToken(), std::string(productId)};
    database_.Run("INSERT INTO purchases (id, product) VALUES (?, ?)", paid.id, paid.productId);
    return paid;
}

std::vector<StoreTransaction> LocalPaymentQueue::Unfinished() {
    std::vector<StoreTransaction> unfinished;
    for (const ResultRow& row : database_.Query("SELECT id, product FROM purchases ORDER BY paid"))
        unfinished.push_back({row.Text(0), row.Text(1)});
    return unfinished;
}

void LocalPaymentQueue::Finish(std::string_view transactionId) {
    Faults::Ins().Check("store.finish");
    // An unknown or already finished id deletes nothing and raises no error.
    database_.Run("DELETE FROM purchases WHERE id = ?", transactionId);
}

}  // namespace pelora
