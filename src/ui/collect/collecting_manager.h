#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "foundation/observer.h"
#include "foundation/singleton_mono.h"
#include "ui/collect/collect_request.h"

namespace pelora {

class ChestKey;
class ConsumedReward;
class Item;

/// Turns the player's gains into requests, and keeps them until a receiver on the screen takes them. Requests never
/// expire. They are announced under the name of their type: "Currency", "Item", "ChestKey" or "Stat".
class CollectingManager : public SingletonMono<CollectingManager>, public IObservable {
public:
    using Requests = std::vector<CollectRequest>;

    /// Starts listening to the currencies and the inventory. Call it once.
    void Init();

    void OnCurrencyAdded(const Currency& currency);
    void OnItemAdded(const Item& item, int amount);
    void OnChestKeyAdded(const ChestKey& chestKey, int amount);

    void AddRequest(CollectRequest request, bool notify = true);
    /// Adds to the request that the currency has already, if any.
    void AddRequest(const CollectCurrency& request, bool notify = true);
    /// Only for the keys of a chest, and without an announcement.
    void AddRequest(const ConsumedReward& reward);

    /// Each gives nothing while there is no list of that type: before its first request, and after `Find` removed it.
    std::optional<Requests> Find(CollectType type, bool andRemove);
    std::optional<Requests> FindItems(ItemDefinitionId definitionId, bool andRemove);
    std::optional<CollectRequest> FindCurrency(CurrencyId currencyId, bool andRemove);
    std::optional<CollectRequest> FindStat(int statId, bool andRemove);

    void RemoveCurrency(CurrencyId currencyId) { FindCurrency(currencyId, true); }
    void RemoveItems(ItemDefinitionId definitionId) { FindItems(definitionId, true); }
    void RemoveStat(int statId) { FindEvery(CollectType::Stat, statId, true); }

    void Notify(CollectType type);
    void NotifyAll();
    /// The observer is called at once too, so that it finds what is pending.
    void Subcribe(IObserver& observer, CollectType type);
    void Unsubcribe(IObserver& observer) { provider_.Unsubscribe(observer); }

    /// Between a push and its pop, receivers play although popups are queued. A pop too many throws.
    static void PushAllowPopup() { Ins().allowFlags_.push_back(true); }
    static void PopAllowPopup();
    bool AllowPopupCollect() const { return !allowFlags_.empty() && allowFlags_.back(); }

    /// The gains of an ignored currency make no requests.
    void AddIgnoredCurrency(CurrencyId currencyId) { ignoreCurrencies_.insert(currencyId); }
    void RemoveIgnoredCurrency(CurrencyId currencyId) { ignoreCurrencies_.erase(currencyId); }

    /// While it is clear no receiver plays, and counters show gains at once.
    bool AllowCollect = true;

private:
    std::optional<CollectRequest> FindFirst(CollectType type, int subjectId, bool andRemove);
    std::optional<Requests> FindEvery(CollectType type, int subjectId, bool andRemove);

    std::map<CollectType, Requests> requests_;
    std::vector<bool> allowFlags_;
    std::set<int> ignoreCurrencies_;
    ObserverProvider<CollectingManager> provider_;
};

}  // namespace pelora
