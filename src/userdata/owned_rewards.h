#pragma once

#include <string>

#include "definitions/rewards/consumed_rewards.h"
#include "userdata/currency/currency.h"
#include "userdata/inventory/item.h"

namespace pelora {

/// So many of one of the player's items were granted.
class ItemConsumedReward : public ConsumedReward {
public:
    Handle<Item> item;

    ItemConsumedReward(Item& item, int amount);
    std::string ToString() const override;
};

/// So much of one of the player's currencies was granted.
class CurrencyConsumedReward : public ConsumedReward {
public:
    Handle<Currency> currency;

    CurrencyConsumedReward(Currency& currency, int amount)
        : CurrencyConsumedReward(currency.Icon(), currency, amount) {}
    CurrencyConsumedReward(Sprite icon, Currency& currency, int amount);
    std::string ToString() const override;
};

}  // namespace pelora
