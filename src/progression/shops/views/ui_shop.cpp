/*
 * Shows a shop's items as cells and carries out the sales. Clicks come back to
 * `OnShopItemClicked`, which pays, lowers the stock, saves and then grants by the entry's type.
 * Changes of the shop reach the view through `UserShop`, to which it subscribes under the shop's
 * id.
 */
#include "progression/shops/views/ui_shop.h"

#include "definitions/features/chest_asset.h"
#include "engine/core/log.h"
#include "progression/group_scopes.h"
#include "progression/payment.h"
#include "progression/reward_consumer.h"
#include "progression/shops/user_shop.h"
#include "userdata/inventory/user_inventory.h"

namespace pelora {

Template UIShop::ShopItemContainer::OwnPrefab(const ShopItemPtr& item) const {
    // The view's own choice goes before the prefab of the entry, and an empty template means that
    // neither has one.
    if (Template custom = shop_.GetCustomPrefab(*item)) return custom;
    const Template* own = item->Detail()->prefab.Find();
    return own ? *own : Template();
}

void UIShop::OnFirstFrame() {
    if (shopId != kNoId) UserShop::Ins().Subscribe(*this, {IdScope(shopId)});
}

void UIShop::UpdateShopItems() {
    const Shop* shop = UserShop::Ins().Find(shopId);
    itemContainer_.replacePrefab = shop && shop->Detail()->replacePrefab;
    itemContainer_.SetList(GetNode(), SortShopItems(UserShop::Ins().FindShopItems(shopId)),
                           [this](UIShopItem& cell) { cell.onShopItemClicked = {this, &UIShop::OnShopItemClicked}; });
    if (refreshTime && shop && shop->RefreshEnabled()) refreshTime->StartWithDuration(shop->LastSeconds());
}

void UIShop::OnShopItemClicked(UIShopItem& cell) {
    // A copy, because the sale may give the cell another item.
    const ShopItemPtr item = cell.ShopItem();
    // A click on what cannot be bought only selects the cell, and no money moves.
    if (!cell.UserCanPay() || cell.OutStock()) {
        onShopItemSelected(cell);
        return OnSelectItem(cell);
    }
    // Checked before the payment, because the grants below dereference the content that they look
    // up.
    if (!item->ContentExists())
        return Log::Error("Shop item {} cannot be sold: there is no content {}", item->detailId, item->ContentId());

    // The price, the stock and what was bought, or none of them.
    const SaveAtOnce together;
    Payment::Pay(item->Price());
    // This can take the item out of a rotating shop at once; `item` still holds it for the grant.
    item->AddQuantity(-1);
    UserShop::Ins().Save();

    switch (item->Detail()->type) {
        case ShopItemType::Currency: ApplyBuyCurrency(*item); break;
        case ShopItemType::Item:
        case ShopItemType::Random: ApplyBuyItem(*item); break;
        case ShopItemType::Chest: ApplyBuyChest(*item); break;
        case ShopItemType::All: break;
    }
    // Comes after the event of the type, when the cell may already show another item.
    onBuyShopItem(cell);
}

void UIShop::ApplyBuyItem(ShopItem& item) {
    Item& owned = *UserInventory::FindOrCreate(item.ContentId());
    owned.AddAmount(item.ContentValue());
    UserInventory::Ins().Save();
    onBuyItem(item, owned);
}

void UIShop::ApplyBuyCurrency(ShopItem& item) {
    Currency& currency = *UserCurrency::Get(item.ContentId());
    currency.AddValue(item.ContentValue(), true);
    onBuyCurrency(item, currency);
}

void UIShop::ApplyBuyChest(ShopItem& item) {
    const ChestDetail& chest = *ChestAsset::Ins().Find(item.ContentId());
    // The entry's value is the multiplier here: 3 means one opening with a multiplier of 3, not
    // three openings.
    RewardConsumer::OpenChest(chest, item.ContentValue());
    onBuyChest(item, chest);
}

}  // namespace pelora
