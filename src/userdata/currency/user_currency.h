#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "userdata/currency/currency.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"

namespace pelora {

/// The player's currencies, one for each definition. They stay where they are for the whole run.
class UserCurrency : public RemotableUserData<FirestoreUserData> {
public:
    static UserCurrency& Ins() { return LocalData::Get<UserCurrency>(); }

    /// Null for an unknown currency.
    static Currency* Get(int id);
    static Currency* Get(std::string_view name);

    std::vector<Currency*> Currencies() const;
    std::vector<Currency*> GrowableCurrencies() const;

    void UpdateLogin() const;

    void NotifyCurrencyUsed(Currency& currency, UnitApplyType applyType) const { OnCurrencyUsed(currency, applyType); }
    void NotifCurrencyAdded(Currency& currency, UnitApplyType applyType) const { OnCurrencyAdded(currency, applyType); }

    void Fields(FieldList& f) override { f("idMaps", idMaps_); }
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& remoteData) override;
    void OnRemoteDataCreated(FirestoreUserData& remoteData) override;

    /// The size of the change is the currency's `Modifier`.
    Event<Currency&, UnitApplyType> OnCurrencyUsed;
    Event<Currency&, UnitApplyType> OnCurrencyAdded;

private:
    friend class Currency;

    void WriteToCloud(const Currency& currency) const;

    OrderedMap<int, std::unique_ptr<Currency>> idMaps_;
};

}  // namespace pelora
