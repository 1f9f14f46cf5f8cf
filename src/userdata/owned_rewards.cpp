/*
 * Fills the base reward with the name, icon and amount of what was granted, then sets its kind, so
 * that code holding only a ConsumedReward can tell the two apart and print either.
 */
#include "userdata/owned_rewards.h"

namespace pelora {

ItemConsumedReward::ItemConsumedReward(Item& item, int amount)
    : ConsumedReward(item.Detail()->name, item.Detail()->icon, amount), item(item) {
    // The item's detail must be present, as the name, icon and prefab all come from it.
    type = RewardType::Item;
    prefab = item.Detail()->UIPrefab();
}

std::string ItemConsumedReward::ToString() const {
    return fmt::format("Item: {} - {}", name, amount);
}

CurrencyConsumedReward::CurrencyConsumedReward(Sprite icon, Currency& currency, int amount)
    : ConsumedReward(currency.Name(), std::move(icon), amount), currency(currency) {
    type = RewardType::Currency;
}

std::string CurrencyConsumedReward::ToString() const {
    return fmt::format("Currency: {}\t{}", name, amount);
}

}  // namespace pelora
