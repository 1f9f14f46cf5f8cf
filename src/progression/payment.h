#pragma once

#include "definitions/rewards/reward_detail.h"
#include "userdata/currency/user_currency.h"

/// Paying with the game's own currencies.
namespace pelora::Payment {

/// Of a currency that does not exist the player has nothing.
inline bool CanPay(const PriceConfig& price) {
    return FieldOf(UserCurrency::Get(price.currencyId), &Currency::Value) >= static_cast<double>(price.value);
}

/// Takes a price that the player can pay, and saves at once.
inline void Pay(const PriceConfig& price) {
    if (price.value > 0) UserCurrency::Get(price.currencyId)->AddValue(-static_cast<double>(price.value), true);
}

}  // namespace pelora::Payment
