#pragma once

#include "definitions/records/ids.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "foundation/observer.h"
#include "ui/progress/ui_count_down_time.h"

namespace pelora {

class Currency;

/// Shows how much the player has of one currency. While a collect handler listens, it leaves gains for that to count
/// up. An override of any hook calls its base.
class UICurrency : public Component, public IObserver {
public:
    /// Throws when there is no such currency.
    Currency& GetCurrency() const;

    virtual void UpdateUI();
    /// Shows the amount before the last change, or that with a share of the change.
    virtual void ShowLastValue();
    virtual void ShowLastValueWithPercent(float percent);

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnEnable() override;
    void OnDisable() override;

    CurrencyId currencyId;
    Handle<Image> icon;
    Handle<Label> valueText;
    /// How many digits are shown before the amount is shortened with K, M and so on.
    int digit = 8;
    /// Shown while a currency that grows over time is below its cap.
    Handle<UICountDownTime> growCountdown;

    bool CollectHandlerListening = false;

private:
    void ShowValue(double value) const;
};

}  // namespace pelora
