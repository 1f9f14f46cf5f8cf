#pragma once

#include <string>

#include "definitions/game/game_definition_asset.h"
#include "userdata/base_user_data.h"
#include "userdata/synchronizable_time.h"
#include "userdata/unit_apply_type.h"

namespace pelora {

/// How much the player has of one currency. Every change is clamped to between 0 and the maximum, so overspending is
/// never refused: callers check the price. It is observed through `UserCurrency`, under its name.
///
/// One whose definition has gone keeps its amount, without a name, a limit or a place in the cloud.
class Currency : public Owner {
public:
    Currency() = default;
    explicit Currency(const CurrencyDefinition& definition);

    void Fields(FieldList& f);

    int Id() const { return id_; }
    const CurrencyDefinition* Definition() const { return CurrencyDefinition::Find(id_); }
    std::string Name() const;
    Sprite Icon() const;
    double MaxValue() const;
    bool GrowOverTime() const;
    int GrowMaxValue() const;
    /// Whether it is mirrored into the cloud document.
    bool Synced() const;

    double Value() const { return value_; }
    /// The amount before the last `AddValue`, and what that call changed once it was clamped.
    double LastValue() const { return lastValue_; }
    double Modifier() const { return modifier_; }
    /// Until the next regrown unit; negative when it is due.
    double LastSeconds() const { return growTime_ ? growTime_->DiffSeconds() : 0; }
    std::string ValueString() const { return fmt::to_string(value_); }
    /// The name that it was first saved with: its scope, and its name in analytics.
    const std::string& ToString() const { return name_; }

    /// Notifies the observers, and tells nobody else: no event, no analytics, no cloud.
    void SetValue(double value);
    /// Earns or spends.
    void AddValue(double value, bool forceSave = false, UnitApplyType applyType = UnitApplyType::Single);

    /// Both call the listener at once too.
    void Subscribe(IObserver& observer, bool first = false) const;
    void Subscribe(const BaseUserData::Handler& handler) const;
    void Unsubscribe(const BaseUserData::Handler& handler) const;
    /// From every currency.
    void Unsubscribe(IObserver& observer) const;

    /// Takes the regrowth timer from the login's fresh server times.
    void UpdateLogin();
    /// Grants the units that are due. A failure of the server is logged, grants nothing and is left to the next step.
    Task<> UpdateGrow();

    /// Set by every `AddValue`, and cleared by the animation that shows it.
    bool NewValueChanged = false;

private:
    SynchronizableTime& GrowTime();
    int GrowPeriod() const;
    void Changed() const;
    void ReportChange(UnitApplyType applyType);

    Task<> RunGrowStep(Task<> (Currency::*step)());
    Task<> RefreshGrowTime();
    Task<> RestartGrowTime();
    Task<> GrantDueUnits();

    int id_ = 0;
    std::string name_;
    double value_ = 0;
    double lastValue_ = 0;
    std::optional<SynchronizableTime> growTime_;

    double modifier_ = 0;
    int runningGrowSteps_ = 0;
    /// The amount has left the cap but the timer still stands where it stopped, so it says nothing of what is due.
    bool restartOwed_ = false;
};

}  // namespace pelora
