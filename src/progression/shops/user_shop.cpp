/*
 * Holds the player's shops and passes their changes on, first to the observers and then through
 * its events, to which the cloud writers are added when remote data is stored. `OnLoad` makes the
 * missing shops that never rotate, `UpdateLogin` the rotating ones.
 */
#include "progression/shops/user_shop.h"

#include "definitions/settings/global_config.h"
#include "progression/group_scopes.h"

namespace pelora {

void UserShop::OnLoad() {
    // Goes first, because the loads below dereference both the shop and its `Detail()`.
    EraseIf(shops_, [](const auto& held) { return !held.second || !held.second->Detail(); });
    for (const ShopDetail* detail : ShopAsset::Ins().Shops()) {
        if (detail->activeOnLoad && !detail->refreshConfig.enabled) GetOrCreate(*detail);
    }
    // Runs after the loop above, so that the shops just made get their entries too.
    for (Shop* shop : Shops()) shop->OnLoad();

    if (!GlobalConfig::Ins().StoreRemoteData()) return;
    OnShopRefresh.Add(this, &UserShop::WriteShop);
    OnShopItemUpdated.Add(this, &UserShop::WriteItem);
    OnShopItemRemoved.Add(this, &UserShop::EraseItem);
}

std::vector<Shop*> UserShop::Shops() const {
    std::vector<Shop*> all;
    for (const auto& [shopId, shop] : shops_) all.push_back(shop.get());
    return all;
}

Shop* UserShop::Find(int shopId) const {
    return shops_.contains(shopId) ? shops_.at(shopId).get() : nullptr;
}

Shop& UserShop::GetOrCreate(const ShopDetail& detail) {
    std::unique_ptr<Shop>& shop = shops_[detail.id];
    if (!shop) shop = std::make_unique<Shop>(detail);
    return *shop;
}

void UserShop::UpdateLogin() {
    for (const ShopDetail* detail : ShopAsset::Ins().Shops()) {
        if (detail->activeOnLoad && detail->refreshConfig.enabled) GetOrCreate(*detail).DoRefreshAsync(false);
    }
}

void UserShop::NotifyShopRefresh(Shop& shop) {
    DirtyAndNotify({IdScope(shop.Id())});
    OnShopRefresh(shop);
}

void UserShop::NotifyShopItemUpdated(Shop& shop, ShopItem& item) {
    DirtyAndNotify({IdScope(item.detailId)});
    // The stock is observed under the entry's id, but the list of items under the shop's, so both
    // are told.
    shop.Notify();
    OnShopItemUpdated(shop, item);
}

void UserShop::NotifyShopItemRemoved(Shop& shop, ShopItem& item) {
    DirtyAndNotify({IdScope(shop.Id())});
    OnShopItemRemoved(shop, item);
}

}  // namespace pelora
