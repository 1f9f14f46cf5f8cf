/*
 * Mirrors items and chest keys into the cloud document and takes item records back from it.
 * `WriteItem` and `WriteChestKey` run from the inventory's events, put the new record into the
 * local copy of the document and then add a request for it. A sync writes the item's fields
 * directly, so no event is raised and nothing is sent back.
 */
#include "userdata/inventory/user_inventory.h"

namespace pelora {

using remotedata::Filled;
using remotedata::RemoteChestKey;
using remotedata::RemoteItem;

namespace {

constexpr char kItems[] = "Items";
constexpr char kChestKeys[] = "ChestKeys";

}  // namespace

RemoteItem UserInventory::ToRemote(const Item& item) {
    RemoteItem record{item.Id(), item.DetailId(), item.Amount(), item.Locked()};
    auto& stats = record.Stats.emplace();
    // Stats go as whole numbers, so 2.7 becomes 2; enums are left out.
    for (const auto& [statId, value] : item.stats_) stats[statId] = value.AsInt();
    return record;
}

void UserInventory::WriteItem(const Item& item) const {
    FirestoreUserData* remote = RemoteData();
    if (!remote || !saveLocally) return;
    // Built from the item first, then completed: `insert` does not replace a key that exists, so
    // this device's value wins where both have the stat.
    RemoteItem record = ToRemote(item);
    RemoteItem& mirrored = Filled(remote->Items)[item.Id()];
    // Stats that only another device knows stay in the document.
    for (const auto& stat : Filled(mirrored.Stats)) record.Stats->insert(stat);
    mirrored = std::move(record);
    remote->AddRequest(kItems, item.Id(), mirrored);
}

void UserInventory::WriteChestKey(const ChestKey& key) const {
    FirestoreUserData* remote = RemoteData();
    if (!remote || !saveLocally) return;
    const RemoteChestKey& mirrored = Filled(remote->ChestKeys)[key.ChestId()] = {key.ChestId(), key.Amount()};
    remote->AddRequest(kChestKeys, key.ChestId(), mirrored);
}

void UserInventory::OnRemoteDataCreated(FirestoreUserData& remoteData) {
    if (!saveLocally) return;
    auto& items = remoteData.Items.emplace();
    for (const auto& [id, item] : items_) items[id] = ToRemote(*item);
    auto& keys = remoteData.ChestKeys.emplace();
    for (const auto& [id, key] : chestKeys_) keys[id] = {key.ChestId(), key.Amount()};
    remoteData.AddRequest(kItems, items);
    remoteData.AddRequest(kChestKeys, keys);
}

void UserInventory::OnRemoteDataSync(FirestoreUserData& remoteData) {
    if (!saveLocally) return;
    if (!remoteData.Items) return OnRemoteDataCreated(remoteData);
    for (const auto& [key, record] : *remoteData.Items) {
        Item* item = ById(record.Id);
        // A record whose item this device does not hold is passed over; no item is made for it.
        if (!item) continue;
        item->amount_ = record.Amount;
        item->locked_ = record.Locked;
        if (!record.Stats) continue;
        for (const auto& [statId, number] : *record.Stats) {
            // The document holds a float stat cut to a whole number, which must not come back.
            StatValue* stat = FindValue(item->stats_, statId);
            if (stat && stat->Type() == StatValueType::Int) *stat = number;
        }
    }
}

}  // namespace pelora
