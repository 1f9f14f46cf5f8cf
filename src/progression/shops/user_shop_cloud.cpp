// The shops' part of the player's cloud document.

#include "cloud/functions/sync_date.h"
#include "definitions/settings/global_config.h"
#include "engine/core/log.h"
#include "progression/cloud_map.h"
#include "progression/shops/user_shop.h"
#include "userdata/profile/user_data.h"

namespace pelora {

using remotedata::Filled;
using remotedata::RemoteShop;
using remotedata::RemoteShopItem;

namespace {

constexpr CloudMap<RemoteShop> kShops{"Shops", &FirestoreUserData::Shops};

RemoteShopItem ToRemote(const ShopItem& item) {
    return {.Id = item.detailId, .Quantity = item.quantity, .ContentId = item.contentId};
}

RemoteShop ToRemote(const Shop& shop) {
    RemoteShop entry{.Id = shop.Id(),
                     .NextRefreshTime = shop.refreshTime.LocalTime(),
                     .ShopItems{std::in_place},
                     .LayerId = shop.layerId};
    for (const auto& [entryId, item] : shop.shopItems) Filled(entry.ShopItems)[entryId] = ToRemote(*item);
    return entry;
}

Task<> PushServerTimer(int shopId, int seconds) {
    // Caught here, as the caller does not await the task and would not see the failure.
    try {
        co_await SyncDate::PushSeconds(UserData::UserId(), shopId, seconds);
    } catch (const std::exception& error) {
        Log::Error("The timer of shop {} could not be set: {}", shopId, error.what());
    }
}

}  // namespace

RemoteShop* UserShop::RemoteShopOf(const Shop& shop) const {
    return kShops.Find(RemoteData(), shop.Id());
}

void UserShop::WriteShop(Shop& shop) {
    kShops.Write(RemoteData(), ToRemote(shop));
}

void UserShop::WriteItem(Shop& shop, ShopItem& item) {
    RemoteShop* entry = RemoteShopOf(shop);
    RemoteShopItem* record = entry ? FindValue(Filled(entry->ShopItems), item.detailId) : nullptr;
    // Only a record that the document already holds is updated; none is added here.
    if (!record) return;
    // The assignment brings the document's copy up to date and is also the value sent, so only
    // this one item goes out.
    RemoteData()->AddRequest(kShops.PathOf(shop.Id()) + ".ShopItems", item.detailId, *record = ToRemote(item));
}

void UserShop::EraseItem(Shop& shop, ShopItem& item) {
    RemoteShop* entry = RemoteShopOf(shop);
    // The item leaves the document's copy first, and then the shop's whole entry is sent without
    // it. An item that was not listed sends nothing.
    if (entry && Filled(entry->ShopItems).erase(item.detailId) > 0) {
        RemoteData()->AddRequest(kShops.PathOf(shop.Id()), *entry);
    }
}

void UserShop::CorrectSyncShops() {
    for (Shop* shop : Shops()) {
        if (shop->Detail()->sync && !RemoteShopOf(*shop)) WriteShop(*shop);
    }
}

void UserShop::OnRemoteDataCreated(FirestoreUserData& document) {
    // A document that is filled from the device's newer state already has the timers of the shops that it lists.
    const auto listed = document.Shops.value_or(OrderedMap<int, RemoteShop>());
    // Replaces the old map, so `listed` has to be copied before; otherwise each synced shop would
    // look new and could have its timer pushed again.
    auto& entries = document.Shops.emplace();
    for (const Shop* shop : Shops()) {
        if (!shop->Detail()->sync) continue;
        entries[shop->Id()] = ToRemote(*shop);
        if (GlobalConfig::Ins().SyncDate() && !listed.contains(shop->Id())) {
            PushServerTimer(shop->Id(), shop->PeriodSeconds());
        }
    }
    kShops.WriteAll(document);
}

void UserShop::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without shops is filled from the device. Otherwise its values win for the shops
    // that it lists.
    if (!document.Shops) return OnRemoteDataCreated(document);
    for (const auto& [key, entry] : *document.Shops) MergeShop(entry);
}

void UserShop::MergeShop(const RemoteShop& entry) {
    const ShopDetail* detail = ShopAsset::Ins().FindShop(entry.Id);
    if (!detail) return;
    // Has to be asked before `GetOrCreate`, which makes the shop.
    const bool isNew = !Find(entry.Id);
    Shop& shop = GetOrCreate(*detail);
    shop.refreshTime.SetLocalTime(entry.NextRefreshTime.ToLocal());
    // Goes before the items, because `FindEntry` looks in the layer that this names.
    shop.layerId = entry.LayerId;
    if (!entry.ShopItems) return;

    for (const auto& [key, record] : *entry.ShopItems) {
        // Only a shop made just now gains items here; in one already held, a record without an
        // item is skipped.
        const ShopItemDetail* missing = isNew ? shop.FindEntry(record.Id) : nullptr;
        if (missing) shop.Add(std::make_shared<ShopItem>(*missing));
        if (const ShopItemPtr item = shop.FindShopItem(record.Id)) {
            // Set directly rather than by `AddQuantity`, so that no event sends the document's own
            // values back to it. They also replace what a new item started with: an entry with 5
            // in stock and a record with 2 give 2.
            item->quantity = record.Quantity;
            item->contentId = record.ContentId;
        }
    }
}

}  // namespace pelora
