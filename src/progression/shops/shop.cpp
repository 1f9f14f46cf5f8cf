/*
 * Fills a player's shop from the configuration, keeps its items bound to their entries, and
 * rotates it when that is due or forced. `OnLoad` rebinds what was stored, while `DoRefresh`
 * throws the selection away and draws another. `layerId` links the two: it is stored, and decides
 * through `StoredLayer` where `FindEntry` looks. A change of stock reaches `OnShopItemUpdated`
 * through the item's own event, and goes on to `UserShop`.
 */
#include "progression/shops/shop.h"

#include <algorithm>

#include "definitions/layers/layer_asset.h"
#include "engine/core/log.h"
#include "progression/group_refresh.h"
#include "progression/group_scopes.h"
#include "progression/shops/user_shop.h"

namespace pelora {
namespace {

using Entries = std::vector<const ShopItemDetail*>;

// At most one `One` entry starts the list, picked at random however many there are. `TopUp` gets
// the other entries and the limit.
Entries DrawList(Entries many, int maxSlot) {
    const Entries ones =
        ListExt::RemoveAll(many, [](const ShopItemDetail* entry) { return entry->kind == ShopItemKind::One; });
    return GroupRefresh::TopUp(ones.empty() ? Entries() : Entries{ListExt::Random(ones)}, std::move(many), maxSlot);
}

Entries Select(const ShopDetail& shop, const ShopLayer* layer) {
    Entries entries = ShopAsset::Ins().FindByGroup(shop.id);
    if (shop.type == ShopType::List && shop.refreshConfig.maxSlot <= 0) return entries;
    if (layer) {
        // The layer's entries replace the shop's own and are not mixed with them. The pointers
        // lead into the layer itself.
        entries.clear();
        for (const ShopItemDetail& entry : layer->shopItems) entries.push_back(&entry);
    }
    return shop.type == ShopType::Slot ? GroupRefresh::DrawOnePerSlot(entries)
                                       : DrawList(entries, shop.refreshConfig.maxSlot);
}

}  // namespace

void Shop::Fields(FieldList& f) {
    f("shopId", shopId);
    f("refreshTime", refreshTime);
    f("shopItems", shopItems);
    f("layerId", layerId);
}

void Shop::OnLoad() {
    UpdateShopItemDetails();
    for (const auto& [entryId, item] : shopItems) item->OnUpdated.AddUnique(this, &Shop::OnShopItemUpdated);

    // Entries that the stored shop lacks are added only where no rotation would bring them in.
    if (StoredLayer() || !Detail()->activeOnLoad || RefreshEnabled()) return;
    for (const ShopItemDetail* entry : ShopAsset::Ins().FindByGroup(shopId)) {
        if (!shopItems.contains(entry->id)) Add(std::make_shared<ShopItem>(*entry));
    }
}

const ShopLayer* Shop::StoredLayer() const {
    const ShopAsset& asset = ShopAsset::Ins();
    return layerId == kNoId ? nullptr : asset.GetShopLayer(asset.GetLayerById(layerId), *Detail());
}

const ShopItemDetail* Shop::FindEntry(int shopItemId) const {
    // A layer in force hides the shop's own entries: an id that it lacks is not looked up
    // elsewhere.
    if (const ShopLayer* layer = StoredLayer()) return FindById(layer->shopItems, shopItemId);
    const ShopItemDetail* entry = ShopAsset::Ins().Find(shopItemId);
    return entry && entry->shopId == shopId ? entry : nullptr;
}

void Shop::UpdateShopItemDetails() {
    // Erasing comes first, so that no item is left with a null entry, which its getters would
    // dereference.
    EraseIf(shopItems, [&](const auto& held) { return !held.second || !FindEntry(held.first); });
    for (const auto& [entryId, item] : shopItems) item->SetDetail(FindEntry(entryId));
}

std::vector<ShopItemPtr> Shop::ShopItems() const {
    // A rotating shop has dropped such items in `OnShopItemUpdated`; here they are only hidden.
    const bool hidesSoldOut = Detail()->removeItemOutStock && !RefreshEnabled();
    std::vector<ShopItemPtr> offered;
    for (const auto& [entryId, item] : shopItems) {
        if (!(hidesSoldOut && item->OutStock())) offered.push_back(item);
    }
    return offered;
}

ShopItemPtr Shop::FindShopItem(int shopItemId) const {
    return shopItems.contains(shopItemId) ? shopItems.at(shopItemId) : nullptr;
}

bool Shop::HaveFreeItem() const {
    return std::ranges::any_of(ShopItems(),
                               [](const ShopItemPtr& item) { return item->quantity > 0 && item->Price().value == 0; });
}

void Shop::Add(ShopItemPtr item) {
    item->OnUpdated.AddUnique(this, &Shop::OnShopItemUpdated);
    shopItems.insert_or_assign(item->detailId, item);
}

void Shop::Remove(ShopItem& item) {
    // The map may hold the last reference, and the item is still needed for the notification after
    // the erase.
    const ShopItemPtr keptForListeners = FindShopItem(item.detailId);
    item.OnUpdated.Remove(this, &Shop::OnShopItemUpdated);
    shopItems.erase(item.detailId);
    UserShop::Ins().NotifyShopItemRemoved(*this, item);
}

void Shop::OnShopItemUpdated(ShopItem& item) {
    if (item.OutStock() && Detail()->removeItemOutStock && RefreshEnabled()) return Remove(item);
    UserShop::Ins().NotifyShopItemUpdated(*this, item);
}

void Shop::Notify() const {
    UserShop::Ins().Notify({IdScope(shopId)});
}

Task<> Shop::DoRefreshAsync(bool forced) {
    // Sets the flag and tests its old value in one step, so a call that comes while another is
    // suspended ends here.
    if (std::exchange(refreshing_, true)) co_return;
    try {
        if (forced || co_await GroupRefresh::IsDue(refreshTime, RefreshPeriod(), UserShop::Ins())) {
            co_await DoRefresh();
        } else {
            Notify();
        }
    } catch (const std::exception& error) {
        Log::Error("Shop {} could not be refreshed: {}", shopId, error.what());
    }
    // Reached after a logged failure too, or the guard above would refuse every later rotation.
    refreshing_ = false;
}

Task<> Shop::DoRefresh() {
    shopItems.clear();
    layerId = kNoId;
    if (!co_await GroupRefresh::MoveOn(refreshTime, RefreshPeriod())) co_return;

    const LayerDetail* activeLayer = ShopAsset::Ins().GetActiveLayer();
    const ShopLayer* replacement = ShopAsset::Ins().GetShopLayer(activeLayer, *Detail());
    // Must be set before the selection, as `StoredLayer` reads it. A layer with no entries for
    // this shop leaves it at `kNoId`, and the shop's own entries are used.
    if (replacement && !replacement->shopItems.empty()) layerId = activeLayer->id;
    for (const ShopItemDetail* entry : Select(*Detail(), StoredLayer())) Add(std::make_shared<ShopItem>(*entry));
    UserShop::Ins().NotifyShopRefresh(*this);
}

}  // namespace pelora
