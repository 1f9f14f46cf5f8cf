/*
 * Writes a price onto a label and an icon, coloured by whether the player can pay. `SetPrice`
 * keeps a copy of the price, from which `UpdateUI` can redraw after the player's money has
 * changed.
 */
#include "progression/shops/views/ui_price.h"

#include "foundation/helpers/number_ext.h"
#include "progression/payment.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

Currency* UIPrice::GetCurrency() const {
    return UserCurrency::Get(currencyId.id);
}

bool UIPrice::UserCanPay() const {
    return price_ && Payment::CanPay(*price_);
}

void UIPrice::SetPrice(const PriceConfig& price) {
    price_ = price;
    currencyId = price.currencyId;
    if (const Currency* currency = GetCurrency()) SetPartSprite(icon, currency->Icon());
    UpdateUI();
}

void UIPrice::UpdateUI() {
    // Before `SetPrice`, or with an unknown currency, the parts keep what they show.
    if (!price_ || !GetCurrency()) return;
    const bool free = price_->value == 0;
    priceText->color = UserCanPay() ? color : cantPayColor;
    priceText->SetText(free ? "Free" : NumberExt::ToShortString(price_->value, digit, precision));
    if (auto* localized = priceText->GetNode().Get<LocalizedLabel>()) localized->SetTerm(free ? "TXT_FREE" : "");
    ShowPart(icon, !free);
}

}  // namespace pelora
