/*
 * Keeps gains as requests, in one list per type, until a receiver takes them. The listeners set up
 * in `Init` turn added currencies, items and chest keys into requests, and `AddRequest` stores
 * each one before it notifies the observers of that type. The order matters, because an observer
 * may take the request during that very call. What nobody takes stays in its list, and `Subcribe`
 * gives a later observer the chance to fetch it.
 */
#include "ui/collect/collecting_manager.h"

#include <array>

#include "definitions/features/chest_asset.h"
#include "definitions/game/user_property_asset.h"
#include "definitions/rewards/consumed_rewards.h"
#include "foundation/helpers/list_ext.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"

namespace pelora {
namespace {

// Indexed by the value of `CollectType`, so the order must match the enum, and a new type needs a
// name here.
constexpr std::array kScopes{"Currency", "Item", "ChestKey", "Stat"};

Scopes ScopeOf(CollectType type) {
    return {kScopes.at(static_cast<std::size_t>(type))};
}

Sprite StatIcon(int statId) {
    const StatDefinition* stat = UserPropertyAsset::Ins().FindStat(statId);
    return stat ? stat->displayIcon : Sprite();
}

}  // namespace

CollectCurrency::CollectCurrency(const Currency& currency, std::int64_t amount)
    : CollectRequest{CollectType::Currency, amount, currency.Icon(), {}, currency.Id()} {}

CollectStat::CollectStat(int statId, std::int64_t amount)
    : CollectRequest{CollectType::Stat, amount, StatIcon(statId), {}, statId} {}

void CollectingManager::Init() {
    // Stats have no listener here: `CollectStatHandler` watches its own stat and adds the request
    // itself.
    UserCurrency::Ins().OnCurrencyAdded.Add(*this, [this](Currency& currency, auto) { OnCurrencyAdded(currency); });
    UserInventory& inventory = UserInventory::Ins();
    inventory.onItemAdded.Add(*this, [this](Item& item, int amount, auto) { OnItemAdded(item, amount); });
    inventory.onChestKeyAdded.Add(*this, [this](ChestKey& key, int amount, auto) { OnChestKeyAdded(key, amount); });
}

void CollectingManager::OnCurrencyAdded(const Currency& currency) {
    if (currency.Modifier() <= 0 || ignoreCurrencies_.contains(currency.Id())) return;
    // The cast drops fractions: a gain of 2.7 asks for 2, and one of 0.5 for 0. A request for 0 is
    // still added, as it makes the receiver refresh its counter.
    AddRequest(CollectCurrency(currency, static_cast<std::int64_t>(currency.Modifier())));
}

void CollectingManager::OnItemAdded(const Item& item, int amount) {
    const ItemDetail* detail = item.Detail();
    if (detail) AddRequest(CollectItem(detail->definitionId, amount, detail->icon, detail->UIPrefab()));
}

void CollectingManager::OnChestKeyAdded(const ChestKey& chestKey, int amount) {
    const ChestDetail* chest = chestKey.ChestDetail();
    // The subject stays `kNoId`, so keys of different chests are told apart only by their icon and
    // are taken together.
    if (chest) AddRequest(CollectRequest{CollectType::ChestKey, amount, chest->keyIcon});
}

void CollectingManager::AddRequest(CollectRequest request, bool notify) {
    // Read before the request is moved from, as the announcement needs it afterwards.
    const CollectType type = request.type;
    requests_[type].push_back(std::move(request));
    if (notify) Notify(type);
}

void CollectingManager::AddRequest(const CollectCurrency& request, bool notify) {
    Requests& pending = requests_[CollectType::Currency];
    // Gains of 30 and 20 become one request for 50. `FindCurrency` takes a single request, so a
    // second entry would be left behind. The overload goes by the static type: a currency gain
    // passed as a plain `CollectRequest` is not merged.
    if (CollectRequest* earlier = FindBy(pending, &CollectRequest::subjectId, request.subjectId)) {
        earlier->amount += request.amount;
    } else {
        pending.push_back(request);
    }
    if (notify) Notify(CollectType::Currency);
}

void CollectingManager::AddRequest(const ConsumedReward& reward) {
    // These keys wait until something else makes a receiver try, such as a change of the popup
    // queue.
    if (reward.type == RewardType::Chest) AddRequest({CollectType::ChestKey, reward.amount, reward.icon}, false);
}

std::optional<CollectingManager::Requests> CollectingManager::Find(CollectType type, bool andRemove) {
    if (!requests_.contains(type)) return std::nullopt;
    // Removal takes out the whole entry, so the next search finds no list. The searches by subject
    // leave the list in place, even when it is empty, and this can then return an empty one.
    return andRemove ? std::move(requests_.extract(type).mapped()) : requests_[type];
}

std::optional<CollectingManager::Requests> CollectingManager::FindItems(ItemDefinitionId definitionId, bool andRemove) {
    return FindEvery(CollectType::Item, definitionId, andRemove);
}

std::optional<CollectRequest> CollectingManager::FindCurrency(CurrencyId currencyId, bool andRemove) {
    return FindFirst(CollectType::Currency, currencyId, andRemove);
}

std::optional<CollectRequest> CollectingManager::FindStat(int statId, bool andRemove) {
    return FindFirst(CollectType::Stat, statId, andRemove);
}

std::optional<CollectRequest> CollectingManager::FindFirst(CollectType type, int subjectId, bool andRemove) {
    if (!requests_.contains(type)) return std::nullopt;
    Requests& pending = requests_[type];
    const auto found = std::ranges::find(pending, subjectId, &CollectRequest::subjectId);
    if (found == pending.end()) return std::nullopt;

    // Copied first, because erasing invalidates the iterator.
    const CollectRequest request = *found;
    if (andRemove) pending.erase(found);
    return request;
}

std::optional<CollectingManager::Requests> CollectingManager::FindEvery(CollectType type, int subjectId,
                                                                        bool andRemove) {
    if (!requests_.contains(type)) return std::nullopt;
    const auto matches = [&](const CollectRequest& request) { return request.subjectId == subjectId; };
    // When the type has a list but nothing matches, the result is an empty list and not `nullopt`,
    // so callers have to check for both.
    Requests found = ListExt::FindAll(requests_[type], matches);
    if (andRemove) std::erase_if(requests_[type], matches);
    return found;
}

void CollectingManager::Notify(CollectType type) {
    provider_.Notify(*this, ScopeOf(type));
}

void CollectingManager::NotifyAll() {
    for (const char* scope : kScopes) provider_.Notify(*this, {scope});
}

void CollectingManager::Subcribe(IObserver& observer, CollectType type) {
    provider_.Subscribe(observer, ScopeOf(type));
    // Only the new observer is called, so the others of this type are not set off again.
    observer.OnNotify(*this, ScopeOf(type));
}

void CollectingManager::PopAllowPopup() {
    // Pushes nest: after two pushes and one pop, receivers may still play over queued popups.
    ListExt::Pop(Ins().allowFlags_);
}

}  // namespace pelora
