#pragma once

#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/routines/task.h"
#include "progression/shops/shop_item.h"
#include "userdata/synchronizable_time.h"

namespace pelora {

/// One configured shop as it stands for this player: what it offers, and when it next rotates its selection. Stock
/// returns only with a rotation. It is observed through `UserShop`, under its id.
class Shop : public Owner {
public:
    Shop() = default;
    /// Empty, and due to rotate.
    explicit Shop(const ShopDetail& detail) : shopId(detail.id), refreshTime(detail.id) {}

    void Fields(FieldList& f);
    /// Binds a stored shop to the configuration as it is now.
    void OnLoad();

    int Id() const { return shopId; }
    const ShopDetail* Detail() const { return ShopAsset::Ins().FindShop(shopId); }
    ShopType Type() const { return Detail()->type; }

    /// What is on offer.
    std::vector<ShopItemPtr> ShopItems() const;
    ShopItemPtr FindShopItem(int shopItemId) const;
    /// An unlimited item does not count.
    bool HaveFreeItem() const;

    /// The entry of the layer that filled the shop or, without such a layer, the shop's own.
    const ShopItemDetail* FindEntry(int shopItemId) const;
    /// Looks every item's entry up again, and drops the items that have none.
    void UpdateShopItemDetails();

    /// Replaces the item of the same entry, if there is one.
    void Add(ShopItemPtr item);
    void Remove(ShopItem& item);
    void OnShopItemUpdated(ShopItem& item);
    void Notify() const;

    bool RefreshEnabled() const { return Detail()->refreshConfig.enabled; }
    int PeriodSeconds() const { return Detail()->refreshConfig.period * 60; }
    PeriodConfig RefreshPeriod() const { return {PeriodType::Second, PeriodSeconds()}; }
    /// Negative once the rotation is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    bool Refreshing() const { return refreshing_; }
    bool CanRefresh() const { return RefreshEnabled() && LastSeconds() < 0 && !refreshing_; }

    /// Rotates the shop if that is due or forced, unless a check is running already. A failure of the server is
    /// logged, and leaves a shop that was due for the next tick.
    Task<> DoRefreshAsync(bool forced);
    /// The rotation itself, unguarded. The shop is empty while its timer is being moved.
    Task<> DoRefresh();

    int shopId = 0;
    SynchronizableTime refreshTime;
    /// By entry id. A shop that never rotates keeps its sold-out items here, so that a load does not restock them.
    OrderedMap<int, ShopItemPtr> shopItems;
    /// The layer whose entries the last rotation drew from.
    int layerId = kNoId;

private:
    const ShopLayer* StoredLayer() const;

    bool refreshing_ = false;
};

}  // namespace pelora
