#pragma once

#include <stdexcept>

#include "userdata/currency/user_currency.h"

namespace pelora {

/// The shortcuts to the currency that `Self::kName` names. They look it up each time, so they outlast a deleted store.
template <class Self>
struct NamedCurrency {
    static pelora::Currency& Currency() {
        if (pelora::Currency* currency = UserCurrency::Get(Self::kName)) return *currency;
        throw std::logic_error(std::string("No currency is named ") + Self::kName);
    }

    static double Value() { return Currency().Value(); }
    /// A negative value spends, down to nothing at most.
    static void AddValue(double value, bool save) { Currency().AddValue(value, save); }
    static void SetValue(double value) { Currency().SetValue(value); }
    static void Subscribe(IObserver& observer, bool first = false) { Currency().Subscribe(observer, first); }
    static void Unsubscribe(IObserver& observer) { Currency().Unsubscribe(observer); }
};

struct Coin : NamedCurrency<Coin> {
    static constexpr char kName[] = "Coin";
};

struct Cash : NamedCurrency<Cash> {
    static constexpr char kName[] = "Cash";
};

}  // namespace pelora
