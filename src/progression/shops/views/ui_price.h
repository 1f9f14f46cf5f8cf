#pragma once

#include <cstdint>
#include <optional>

#include "definitions/rewards/reward_detail.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"

namespace pelora {

class Currency;

/// Shows a price in one of the game's currencies, and whether the player can pay it. It redraws only when asked.
class UIPrice : public Component {
public:
    /// Null when there is no such currency.
    Currency* GetCurrency() const;
    /// False before a price is set.
    bool UserCanPay() const;

    void SetPrice(const PriceConfig& price);
    /// In the present currency.
    void SetPriceValue(std::int64_t value) { SetPrice({.currencyId = currencyId, .value = value}); }
    void UpdateUI();

    CurrencyId currencyId = kNoId;
    /// Hidden while the price is 0, which reads "Free".
    Handle<Image> icon;
    Handle<Label> priceText;
    Color color = kWhite;
    Color cantPayColor{1, 0, 0, 1};
    /// The leading digits and the decimals of a shortened amount.
    int digit = 6;
    int precision = 0;

private:
    std::optional<PriceConfig> price_;
};

}  // namespace pelora
