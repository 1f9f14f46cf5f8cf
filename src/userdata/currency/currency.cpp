/*
 * Holds one currency's amount and regrows it over time up to a cap. Limits and growth settings are
 * looked up in the definition, while the amount and timer are stored fields. Changes are announced
 * through `UserCurrency` under the scope `name_`. `AddValue` also reports earning or spending,
 * which `SetValue` does not. Growth runs as asynchronous steps through `RunGrowStep`, so the
 * amount may change during each wait.
 */
#include "userdata/currency/currency.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/tracking_manager.h"
#include "userdata/currency/user_currency.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

// Drops the fraction, so 2.9 becomes 2. Casting a double of 2^63 or more to a 64-bit integer is
// undefined, so such amounts become the largest integer instead.
std::int64_t WholeUnits(double amount) {
    constexpr double kBeyondInt64 = 0x1p63;
    return amount < kBeyondInt64 ? static_cast<std::int64_t>(amount) : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

Currency::Currency(const CurrencyDefinition& definition)
    : id_(definition.id),
      name_(definition.name),
      value_(definition.initialValue),
      lastValue_(value_),
      growTime_(std::in_place, id_) {}

void Currency::Fields(FieldList& f) {
    f("id", id_);
    f("name", name_);
    f("value", value_);
    f("lastValue", lastValue_);
    f("growTime", growTime_);
}

std::string Currency::Name() const {
    return FieldOf(Definition(), &CurrencyDefinition::name);
}

Sprite Currency::Icon() const {
    return FieldOf(Definition(), &CurrencyDefinition::icon);
}

double Currency::MaxValue() const {
    const CurrencyDefinition* definition = Definition();
    return definition ? definition->maxValue : std::numeric_limits<double>::max();
}

bool Currency::GrowOverTime() const {
    return FieldOf(Definition(), &CurrencyDefinition::growOverTime);
}

int Currency::GrowMaxValue() const {
    return FieldOf(Definition(), &CurrencyDefinition::growMaxValue);
}

int Currency::GrowPeriod() const {
    // At least 1, because `GrantDueUnits` divides by it.
    return std::max(1, FieldOf(Definition(), &CurrencyDefinition::growPeriod));
}

bool Currency::Synced() const {
    return FieldOf(Definition(), &CurrencyDefinition::sync);
}

void Currency::Changed() const {
    UserCurrency::Ins().DirtyAndNotify({name_});
}

void Currency::SetValue(double value) {
    // With the arguments in this order, NaN ends up as 0, as does a negative value.
    lastValue_ = value_ = std::max(0.0, std::min(value, MaxValue()));
    modifier_ = 0;
    Changed();
}

void Currency::AddValue(double value, bool forceSave, UnitApplyType applyType) {
    // NaN would come out of the clamp below as 0 and wipe the balance.
    if (value == 0 || std::isnan(value)) return;
    lastValue_ = value_;
    value_ = std::max(0.0, std::min(value_ + value, MaxValue()));
    // The change that really happened, not the one asked for: taking 50 from 30 leaves 0 and gives
    // -30. Adding to a full balance gives 0, which `ReportChange` passes over.
    modifier_ = value_ - lastValue_;
    NewValueChanged = true;

    // Only a drop from the cap to below it starts a new period. With a cap of 5, going from 5 to 4
    // restarts the timer, while 4 to 3 leaves the running period alone.
    if (GrowOverTime() && lastValue_ >= GrowMaxValue() && value_ < GrowMaxValue()) {
        restartOwed_ = true;
        RunGrowStep(&Currency::RestartGrowTime);
    }
    Changed();
    ReportChange(applyType);
    if (forceSave) UserCurrency::Ins().Save();
}

void Currency::ReportChange(UnitApplyType applyType) {
    // A listener may change the amount again, as a quest that pays at once does.
    const double change = modifier_;
    if (change < 0) {
        UserCurrency::Ins().NotifyCurrencyUsed(*this, applyType);
        TrackingManager::OnSpendCurrency(WholeUnits(-change), name_, "");
    } else if (change > 0) {
        UserCurrency::Ins().NotifCurrencyAdded(*this, applyType);
        TrackingManager::OnEarnCurrency(WholeUnits(change), name_, "");
    }
}

void Currency::Subscribe(IObserver& observer, bool first) const {
    UserCurrency::Ins().Subscribe(observer, first, {name_});
}

void Currency::Subscribe(const BaseUserData::Handler& handler) const {
    UserCurrency::Ins().Subscribe(name_, handler, true);
}

void Currency::Unsubscribe(const BaseUserData::Handler& handler) const {
    // If the store is not found there is nothing to leave.
    if (UserCurrency* currencies = LocalData::Find<UserCurrency>()) currencies->Unsubscribe(name_, handler);
}

void Currency::Unsubscribe(IObserver& observer) const {
    if (UserCurrency* currencies = LocalData::Find<UserCurrency>()) currencies->Unsubscribe(observer);
}

SynchronizableTime& Currency::GrowTime() {
    return growTime_ ? *growTime_ : growTime_.emplace(id_);
}

void Currency::UpdateLogin() {
    RunGrowStep(&Currency::RefreshGrowTime);
}

Task<> Currency::UpdateGrow() {
    // No new step starts while another is running or the amount is full. An owed restart goes
    // before any grant, since the stored due time is then out of date.
    if (runningGrowSteps_ > 0 || !GrowOverTime() || value_ >= GrowMaxValue()) return {};
    if (restartOwed_) return RunGrowStep(&Currency::RestartGrowTime);
    return GrowTime().DiffSeconds() > 0 ? Task<>() : RunGrowStep(&Currency::GrantDueUnits);
}

Task<> Currency::RunGrowStep(Task<> (Currency::*step)()) {
    // A count rather than a flag, because `AddValue` can start a restart while a grant is still
    // waiting. The catch lets the count come down after a failed step too; otherwise `UpdateGrow`
    // would stay blocked.
    ++runningGrowSteps_;
    try {
        co_await (this->*step)();
    } catch (const std::exception& error) {
        Log::Error("{} could not regrow: {}", name_, error.what());
    }
    --runningGrowSteps_;
    Changed();
}

Task<> Currency::RefreshGrowTime() {
    co_await GrowTime().GetTime(UserData::UserId());
    co_await GrowTime().BringBack(UserData::UserId(), {PeriodType::Second, GrowPeriod()});
}

Task<> Currency::RestartGrowTime() {
    co_await GrowTime().UpdateTimeBySecond(UserData::UserId(), GrowPeriod());
    // Cleared only once the timer has been updated. If that throws, the restart stays owed and
    // `UpdateGrow` tries it again.
    restartOwed_ = false;
}

Task<> Currency::GrantDueUnits() {
    const DateTime due = co_await GrowTime().GetTime(UserData::UserId());
    const double elapsed = -Calendar::Ins().Until(due).TotalSeconds();
    // A spend during the wait may have made a restart due, and then the time just read no longer
    // counts.
    if (elapsed <= 0 || restartOwed_) co_return;

    const double period = GrowPeriod();
    const double cap = GrowMaxValue();
    // With a period of 300, 750 seconds past due give 2 units and a remainder of 150; 120 seconds
    // give 1 unit and a full new period.
    const double units = std::max(1.0, std::floor(elapsed / period));
    // A grant that reaches the cap leaves the timer alone, as the next drop below the cap restarts
    // it.
    if (value_ + units < cap) {
        // After a long absence the next unit comes when the remainder has passed once more, not the rest of a period.
        // The timer moves by whole seconds, and a remainder of less than one is a whole period, not a unit at once.
        const int remainder = elapsed > period ? static_cast<int>(std::fmod(elapsed, period)) : 0;
        // Comes before the grant, so if it throws no units are added.
        co_await GrowTime().UpdateTimeBySecond(UserData::UserId(), remainder == 0 ? GrowPeriod() : remainder);
    }

    // The player may have earned or spent during the waits.
    if (value_ >= cap) co_return;
    // Adds to the amount as it is now, clamped again to the cap.
    SetValue(std::min(value_ + units, cap));
    UserCurrency::Ins().WriteToCloud(*this);
}

}  // namespace pelora
