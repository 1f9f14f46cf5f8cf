#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "definitions/features/iap_package_asset.h"
#include "definitions/game/actions.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// How far one trigger has come in this run.
class IAPTriggerData {
public:
    explicit IAPTriggerData(const IAPTrigger& trigger) : trigger_(&trigger) {}

    const IAPTrigger& Trigger() const { return *trigger_; }
    bool Activable() const { return progress >= trigger_->frequences && eventCount < trigger_->sessionEvent; }
    std::string ToString() const { return trigger_->name; }

    /// The actions counted since it last fired.
    int progress = 0;
    /// How often it has fired.
    int eventCount = 0;

private:
    const IAPTrigger* trigger_;
};

/// Is told, while it is enabled, of each offer that a trigger wants shown.
class IAPTriggerListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnIAPTrigger(IAPPackageId packageId) = 0;
};

/// Decides when an offer is put before the player. A trigger counts game actions until it is armed, and then waits
/// for the player to enter its location while its conditions hold. Nothing is saved: each run counts afresh.
class IAPTriggerController : public SingletonMono<IAPTriggerController> {
public:
    using Triggers = std::vector<IAPTriggerData*>;

    void Init();
    /// An action counts once, whatever its arguments and its amount.
    void OnUserAction(const ActionData& action, std::int64_t value);
    void OnEnterLocation(int locationId);

    /// The armed triggers of a location.
    Triggers& GetActives(int locationId) { return activableTriggers_[locationId]; }
    void AddToActive(IAPTriggerData& data);
    void RemoveFromActive(IAPTriggerData& data) { std::erase(GetActives(data.Trigger().locationId), &data); }

    static bool SatifyUserTargeted(const IAPTriggerData& data);
    /// A currency that does not exist counts as 0.
    static bool IsSatify(const IAPTriggerCondition& condition);
    /// The packages of the first content that fits the player.
    static std::vector<IAPPackageId> FindPackageIdsByUserTargeted(
        const std::vector<IAPTriggerTargetedContent>& contents);

    void RegisterListener(IAPTriggerListener& listener);
    void UnregisterListener(IAPTriggerListener& listener) { std::erase(listeners_, Handle(listener)); }

private:
    void Fire(IAPTriggerData& data, const IAPPackageId& packageId);

    std::deque<IAPTriggerData> triggerDatas_;
    std::map<int, Triggers> actionTriggerDatas_;
    std::map<int, Triggers> activableTriggers_;
    std::vector<Handle<IAPTriggerListener>> listeners_;
};

}  // namespace pelora
