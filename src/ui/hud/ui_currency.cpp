/*
 * Keeps a label, an icon and a countdown in step with one currency. Changes arrive through
 * OnNotify, which redraws at once or leaves the old amount standing for a collect handler to count
 * up through ShowLastValueWithPercent.
 */
#include "ui/hud/ui_currency.h"

#include <stdexcept>

#include "foundation/helpers/number_ext.h"
#include "ui/collect/collecting_manager.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/currency/user_currency.h"

namespace pelora {

Currency& UICurrency::GetCurrency() const {
    Currency* currency = UserCurrency::Get(currencyId);
    if (!currency) throw std::out_of_range(fmt::format("Currency {} does not exist!", currencyId.id));
    return *currency;
}

void UICurrency::UpdateUI() {
    const Currency& currency = GetCurrency();
    SetPartSprite(icon, currency.Icon());
    ShowValue(currency.Value());
    // At the cap there is nothing to wait for, so the countdown is hidden.
    ShowPart(growCountdown, currency.GrowOverTime() && currency.Value() < currency.GrowMaxValue());
    if (growCountdown) growCountdown->StartWithDuration(currency.LastSeconds());
}

void UICurrency::ShowLastValue() {
    ShowValue(GetCurrency().LastValue());
}

// From 100 with a change of 50, a percent of 0.5 shows 125. From 10 with a change of -40 it would
// be -10, and shows 0.
void UICurrency::ShowLastValueWithPercent(float percent) {
    const Currency& currency = GetCurrency();
    // An amount that was set outright is not where the last change led.
    ShowValue(percent == 1 ? currency.Value() : std::max(0.0, currency.LastValue() + currency.Modifier() * percent));
}

void UICurrency::OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) {
    const Currency& currency = GetCurrency();
    const bool gained = currency.Modifier() > 0;
    // Losses are drawn at once. A gain waits only if a handler listens and collecting is allowed;
    // otherwise nothing would bring the label up to date.
    if (!(gained && CollectHandlerListening && CollectingManager::Ins().AllowCollect)) UpdateUI();
}

void UICurrency::OnEnable() {
    UpdateUI();
    GetCurrency().Subscribe(*this, true);
}

void UICurrency::OnDisable() {
    if (!World::Current().Quitting()) UserCurrency::Ins().Unsubscribe(*this);
}

void UICurrency::ShowValue(double value) const {
    SetPartText(valueText, NumberExt::ToShortString(value, digit));
}

}  // namespace pelora
