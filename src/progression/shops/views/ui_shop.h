#pragma once

#include <vector>

#include "foundation/observer.h"
#include "progression/shops/views/ui_shop_item.h"
#include "ui/lists/mixed_list_container.h"
#include "ui/progress/ui_count_down_time.h"

namespace pelora {

class Item;
struct ChestDetail;

/// Lists one shop in the cells below its node, and sells from it. It is empty until the player holds the shop.
class UIShop : public Component, public IObserver {
public:
    const std::vector<Handle<UIShopItem>>& UIShopItems() const { return itemContainer_.UIList; }

    void OnFirstFrame() override;
    void OnNotify(IObservable&, const Scopes&) override { UpdateShopItems(); }

    virtual std::vector<ShopItemPtr> SortShopItems(std::vector<ShopItemPtr> items) { return items; }
    virtual void UpdateShopItems();
    /// A template for this item's cell, which goes before the entry's own.
    virtual Template GetCustomPrefab(const ShopItem& /*item*/) const { return {}; }
    /// A cell has been pressed that cannot be bought.
    virtual void OnSelectItem(UIShopItem& /*cell*/) {}
    /// The purchase. One whose content the game does not define is logged, and changes nothing.
    virtual void OnShopItemClicked(UIShopItem& cell);
    virtual void ApplyBuyItem(ShopItem& item);
    virtual void ApplyBuyCurrency(ShopItem& item);
    virtual void ApplyBuyChest(ShopItem& item);

    ShopId shopId = kNoId;
    /// Optional: the time until the next rotation.
    Handle<UICountDownTime> refreshTime;

    /// Raised before `OnSelectItem`.
    Event<UIShopItem&> onShopItemSelected;
    /// Raised last, when a sold-out item may have left the cell already.
    Event<UIShopItem&> onBuyShopItem;
    Event<ShopItem&, Item&> onBuyItem;
    Event<ShopItem&, Currency&> onBuyCurrency;
    Event<ShopItem&, const ChestDetail&> onBuyChest;

private:
    class ShopItemContainer : public MixedListContainer<ShopItemPtr, UIShopItem> {
    public:
        explicit ShopItemContainer(const UIShop& shop) : shop_(shop) {}

    private:
        Template OwnPrefab(const ShopItemPtr& item) const override;

        const UIShop& shop_;
    };

    ShopItemContainer itemContainer_{*this};
};

}  // namespace pelora
