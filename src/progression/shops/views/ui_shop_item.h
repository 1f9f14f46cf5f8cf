#pragma once

#include "engine/ui/button.h"
#include "progression/shops/shop_item.h"
#include "progression/shops/views/ui_price.h"
#include "ui/lists/list_container.h"

namespace pelora {

/// The cell of one item of a shop. It follows the item's stock and the player's money. All its parts but `price` may
/// be left out. An override of any hook calls its base.
class UIShopItem : public BaseUIData<ShopItemPtr> {
public:
    const ShopItemPtr& ShopItem() const { return shopItem_; }
    bool UserCanPay() const { return price->UserCanPay(); }
    bool OutStock() const { return shopItem_->OutStock(); }

    void SetData(const ShopItemPtr& item) override;
    virtual void UpdateUI();

    void OnFirstFrame() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { subscriptions_.Cancel(); }

    Handle<Image> icon;
    /// Takes the item's own view, which is shown in place of the icon.
    Handle<Node> prefabContainer;
    Handle<Label> nameText;
    Handle<Label> valueText;
    /// Shows the amount even when it is 1.
    bool alwaysShowValue = true;
    Handle<UIPrice> price;
    Handle<Button> button;
    /// The button can be pressed even when the player cannot pay.
    bool selectable = false;
    Handle<Node> outStockNode;
    Callback<UIShopItem&> onShopItemClicked;

private:
    void Subscribe();
    void ShowPicture();

    ShopItemPtr shopItem_;
    Handle<Node> uiPrefab_;
    CancelScope subscriptions_;
};

}  // namespace pelora
