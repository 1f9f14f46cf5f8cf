#pragma once

#include <memory>
#include <vector>

#include "progression/shops/shop.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"

namespace pelora {

/// The player's shops, which sell for the game's own currencies. One that never rotates is there from the load on,
/// and a rotating one from the first login. They stay where they are for the whole run.
///
/// A shop is observed under its id, and an item's stock under its entry's id.
class UserShop : public RemotableUserData<FirestoreUserData> {
public:
    static UserShop& Ins() { return LocalData::Get<UserShop>(); }

    std::vector<Shop*> Shops() const;
    /// Null, or empty, for a shop that is not held.
    Shop* Find(int shopId) const;
    std::vector<ShopItemPtr> FindShopItems(int shopId) const { return FieldOf(Find(shopId), &Shop::ShopItems); }

    /// Makes the rotating shops that are missing, and rotates those that are due.
    void UpdateLogin();
    /// Writes the synced shops that the cloud document lacks.
    void CorrectSyncShops();

    void NotifyShopRefresh(Shop& shop);
    void NotifyShopItemUpdated(Shop& shop, ShopItem& item);
    void NotifyShopItemRemoved(Shop& shop, ShopItem& item);

    void Fields(FieldList& f) override { f("shops", shops_); }
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    Event<Shop&> OnShopRefresh;
    Event<Shop&, ShopItem&> OnShopItemUpdated;
    Event<Shop&, ShopItem&> OnShopItemRemoved;

private:
    Shop& GetOrCreate(const ShopDetail& detail);

    /// Null until the document is open, and while it has no entry for the shop.
    remotedata::RemoteShop* RemoteShopOf(const Shop& shop) const;
    void WriteShop(Shop& shop);
    void WriteItem(Shop& shop, ShopItem& item);
    void EraseItem(Shop& shop, ShopItem& item);
    void MergeShop(const remotedata::RemoteShop& entry);

    OrderedMap<int, std::unique_ptr<Shop>> shops_;
};

}  // namespace pelora
