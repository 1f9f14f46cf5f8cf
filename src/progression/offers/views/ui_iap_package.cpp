/*
 * Shows a package's record on a card or on a row, and sells it on a tap. Both components subscribe
 * to the store and redraw when it notifies them; one that is bound to a package id looks the
 * record up again each time, since a draw may have replaced it. A sale also goes through the
 * store's current record, and `onPerformPurchase` is raised only when that sale reports success.
 */
#include "progression/offers/views/ui_iap_package.h"

#include "progression/group_scopes.h"
#include "progression/offers/display_price_asset.h"
#include "progression/offers/iap_package_process.h"
#include "progression/offers/user_store.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

/// The package's own scope and its group's, under which a draw tells that the record has been replaced.
Scopes ScopesOf(int packageId) {
    const IAPPackage* package = IAPPackageAsset::Ins().Find(packageId);
    // The group is known only from the definition; without one, the package's own scope is all
    // there is to observe.
    return package ? Scopes{IdScope(packageId), IdScope(package->groupId)} : Scopes{IdScope(packageId)};
}

/// Sells the record that the store holds now, which need not be the one on show.
bool Sell(const InStorePackagePtr& shown) {
    return shown && IAPPackageProcess::Purchase(UserStore::Ins().Find(shown->detailId));
}

void ShowPrice(const Handle<Label>& label, bool shown, const std::string& productId) {
    ShowPart(label, shown);
    // The price is looked up only when it is to be seen, so a hidden label needs no valid product.
    if (shown) SetPartText(label, DisplayPriceAsset::Ins().TextFor(productId));
}

}  // namespace

void UIIAPPackage::OnFirstFrame() {
    if (purchaseButton) purchaseButton->onClick.Add(this, &UIIAPPackage::OnPurchaseClicked);
    if (Fixed()) SetData(UserStore::Ins().Find(packageId));
}

void UIIAPPackage::OnEnable() {
    if (!Fixed()) Subscribe();
}

// A fixed card stays subscribed while it is disabled. `OnNotify` itself switches the node off when
// the offer is not to be seen, and without the subscription nothing would switch it on again.
void UIIAPPackage::OnDisable() {
    if (!Fixed()) Unsubscribe();
}

void UIIAPPackage::SetData(const InStorePackagePtr& package) {
    // Done before the package changes, so that no notice about the old one reaches a card that
    // shows the new one.
    Unsubscribe();
    package_ = package;
    Subscribe();
}

void UIIAPPackage::Subscribe() {
    if (Fixed()) {
        UserStore::Ins().Subscribe(*this, ScopesOf(packageId));
    } else if (package_) {
        UserStore::Ins().Subscribe(*this, {IdScope(package_->detailId)});
    }
}

void UIIAPPackage::Unsubscribe() {
    // Uses `Find` instead of `Ins` because the store may be gone by the time a view is disabled.
    if (UserStore* store = LocalData::Find<UserStore>()) store->Unsubscribe(*this);
}

void UIIAPPackage::OnNotify(IObservable&, const Scopes&) {
    // After a draw the record can be a new object, or null if the package was not drawn, in which
    // case the card is hidden.
    if (Fixed()) package_ = UserStore::Ins().Find(packageId);
    // With only `hideWhenOutStock` set, an inactive package of unlimited stock stays visible,
    // while a stock of 0 hides the card.
    const bool visible =
        package_ && (!hideWhenUnavailable || package_->Available()) && (!hideWhenOutStock || !package_->OutStock());
    GetNode().SetActive(visible);
    if (!visible) return;
    UpdatePromotion();
    UpdateUI();
}

void UIIAPPackage::UpdatePromotion() {
    const bool promoted = package_->InPromotion();
    // The ticker is added at the first promotion and then reused, so its handler is attached just
    // once.
    if (promoted && !tickInterval_) {
        tickInterval_ = GetNode().GetOrAdd<TickInterval>();
        tickInterval_->onTick.Add(this, &UIIAPPackage::OnPromotionTick);
    }
    if (tickInterval_) tickInterval_->SetEnabled(promoted);
}

// A promotion runs out by the clock, without a change in the store that would notify the card. The
// tick notices the end, stops itself and redraws once with the regular texts and price.
void UIIAPPackage::OnPromotionTick() {
    if (!package_ || package_->InPromotion()) return;
    tickInterval_->SetEnabled(false);
    UpdateUI();
}

void UIIAPPackage::UpdateUI() {
    const IAPPackage& detail = *package_->Detail();
    // A free offer is not drawn as promoted, even while its promotion time is running.
    const bool promoted = !detail.free && package_->InPromotion();

    if (purchaseButton) purchaseButton->SetInteractable(package_->Available());
    SetPartSprite(icon, detail.icon);
    SetPartTerm(titleText, promoted ? detail.promotionTitle : detail.displayName);
    SetPartTerm(descriptionText, promoted ? detail.promotionDescription : detail.description);
    if (rewards) rewards->SetData(package_->RewardDetail());
    // During a promotion this is the promotion's price, and the struck price next to it is that of
    // the regular product.
    ShowPrice(priceText, !detail.free, package_->AvailableProductId());
    ShowPrice(oldPriceText, promoted, package_->OriginProductId());
    DrawStock();
    DrawPromotion(promoted);
    DrawMarks();
}

void UIIAPPackage::DrawStock() const {
    ShowPart(outStockNode, package_->OutStock());
    const int stock = package_->Quantity();
    // Unlimited stock is -1 and hides the text, while 0 still shows it, together with the sold-out
    // part.
    ShowPart(quantityText, stock >= 0);
    SetPartParameter(quantityText, quantityParamName, stock, std::to_string(stock));
}

void UIIAPPackage::DrawPromotion(bool promoted) const {
    ShowPart(promotionNode, promoted);
    ShowPart(promotionTime, promoted);
    ShowPart(promotionIcon, promoted);
    ShowPart(promotionDescriptionText, promoted);
    if (!promoted) return;
    // Each redraw starts the countdown from the seconds that are left now, so redrawing does not
    // prolong it.
    if (promotionTime) promotionTime->StartWithDuration(package_->PromotionLastSeconds());
    SetPartSprite(promotionIcon, package_->Detail()->promotionIcon);
    SetPartTerm(promotionDescriptionText, package_->Detail()->promotionDescription);
}

void UIIAPPackage::DrawMarks() const {
    const IAPPackage& detail = *package_->Detail();
    ShowPart(freeNode, detail.free);
    ShowPart(freeNotifyNode, detail.free && package_->Available());
    ShowPart(x2Node, !detail.free && package_->DoublesNextBuy());

    ShowPart(decorNode, !detail.free && !detail.decorContent.empty());
    // Without a background of its own, the offer keeps the sprite that is already on the part.
    if (detail.decorBackground) SetPartSprite(decorBackground, detail.decorBackground);
    SetPartTerm(decorText, detail.decorContent);

    // A `saleOff` of 30 reads "30%", and 0 hides the sticker.
    const bool onSale = !detail.free && detail.saleOff > 0;
    ShowPart(saleOffNode, onSale);
    ShowPart(saleOffText, onSale);
    SetPartText(saleOffText, fmt::format("{}%", detail.saleOff));
}

void UIIAPPackage::OnPurchaseClicked() {
    if (Sell(package_)) onPerformPurchase(*this);
}

void UIIAPButton::OnFirstFrame() {
    GetNode().Require<Button>().onClick.Add(this, &UIIAPButton::OnPurchaseClicked);
    // A row without an id has nothing to observe and shows only what `SetData` gives it.
    if (packageId.id != kNoId) UserStore::Ins().Subscribe(*this, ScopesOf(packageId));
}

void UIIAPButton::OnNotify(IObservable&, const Scopes&) {
    SetData(UserStore::Ins().Find(packageId));
    // The row vanishes when the store does not hold the package; one that is held but sold out
    // stays, with its button disabled.
    GetNode().SetActive(package_ != nullptr);
}

void UIIAPButton::SetData(InStorePackagePtr package) {
    package_ = std::move(package);
    UpdateUI();
}

void UIIAPButton::UpdateUI() {
    GetNode().Require<Button>().SetInteractable(package_ && package_->Available());
    if (!package_) return;
    const IAPPackage& detail = *package_->Detail();
    // The row counts as promoted only if the promotion's product has a display price; otherwise it
    // keeps the regular title, description and price.
    const bool promoted = package_->InPromotion() && DisplayPriceAsset::Ins().Find(detail.promotionProductId);
    SetPartTerm(titleText, promoted ? detail.promotionTitle : detail.name);
    SetPartTerm(descriptionText, promoted ? detail.promotionDescription : detail.description);
    ShowPrice(priceText, true, promoted ? detail.promotionProductId : detail.ProductId());
    ShowPrice(promotionPriceText, promoted, detail.ProductId());
}

void UIIAPButton::OnPurchaseClicked() {
    // A refused sale neither redraws the row nor raises the event.
    if (!Sell(package_)) return;
    UpdateUI();
    onPerformPurchase(*this);
}

}  // namespace pelora
