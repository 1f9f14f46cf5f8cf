/*
 * Binds a cell to one shop item and keeps its parts in step with it. A new item and a re-enabled
 * node both pass through `Subscribe`, which watches the item's record and its currency. Within
 * this class `UpdateUI` is called only by that handler, so a cell whose subscriptions are
 * cancelled does not redraw.
 */
#include "progression/shops/views/ui_shop_item.h"

#include "foundation/helpers/number_ext.h"
#include "progression/group_scopes.h"
#include "progression/shops/user_shop.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/currency/user_currency.h"

namespace pelora {

void UIShopItem::OnFirstFrame() {
    if (button) button->onClick.Add(*this, [this] { onShopItemClicked(*this); });
}

void UIShopItem::SetData(const ShopItemPtr& item) {
    if (item == shopItem_) return;
    // `ShowPicture` makes a view only while `uiPrefab_` is null, so the old item's view has to go
    // here.
    if (const Handle<Node> view = std::exchange(uiPrefab_, nullptr)) view->Destroy();
    shopItem_ = item;
    Subscribe();
}

void UIShopItem::Subscribe() {
    // Without this, `SetData` followed by `OnEnable` would leave two sets of handlers.
    subscriptions_.Cancel();
    if (!shopItem_) return;
    const BaseUserData::Handler redraw(subscriptions_, [this](BaseUserData&) { UpdateUI(); });
    if (const Currency* currency = UserCurrency::Get(shopItem_->Price().currencyId))
        UserCurrency::Ins().Subscribe(currency->ToString(), redraw, false);
    UserShop::Ins().Subscribe(IdScope(shopItem_->detailId), redraw, true);
}

void UIShopItem::UpdateUI() {
    constexpr int kValueDigits = 6;
    ShowPicture();
    ShowPart(valueText, alwaysShowValue || shopItem_->ContentValue() > 1);
    SetPartText(valueText, NumberExt::ToShortString(shopItem_->ContentValue(), kValueDigits));
    SetPartTerm(nameText, shopItem_->Detail()->name);
    price->SetPrice(shopItem_->Price());
    ShowPart(outStockNode, OutStock());
    // Being sold out disables the button even when `selectable` is set, which lifts the money
    // condition alone.
    if (button) button->SetInteractable(!OutStock() && (selectable || UserCanPay()));
}

void UIShopItem::ShowPicture() {
    if (prefabContainer && !uiPrefab_) {
        if (const Template view = shopItem_->ItemPrefab()) {
            uiPrefab_ = Instantiate(view, *prefabContainer);
            uiPrefab_->SetAnchoredPosition({});
        }
    }
    const Sprite sprite = uiPrefab_ ? Sprite() : shopItem_->Icon();
    SetPartSprite(icon, sprite);
    ShowPart(icon, static_cast<bool>(sprite));
}

}  // namespace pelora
