/*
 * Counts game actions towards offer triggers and, when the player enters a location, tells the
 * listeners which package to show. An action advances the triggers that list it, and one that has
 * enough is armed under its location. Entering that location tests the conditions of the armed
 * triggers and picks a package at random. Firing resets the count and disarms the trigger; one
 * that cannot fire stays armed for the next visit.
 */
#include "progression/offers/iap_trigger_controller.h"

#include <algorithm>

#include "foundation/helpers/list_ext.h"
#include "userdata/currency/user_currency.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

bool StatHolds(const ComparableValueInt& test) {
    return test.Compare(UserData::Stat(test.contentId).AsInt());
}

}  // namespace

void IAPTriggerListener::OnEnable() {
    IAPTriggerController::Ins().RegisterListener(*this);
}

void IAPTriggerListener::OnDisable() {
    // The controller may already be gone, and then there is nothing to leave.
    if (const auto controller = IAPTriggerController::Existing()) controller->UnregisterListener(*this);
}

void IAPTriggerController::Init() {
    for (const IAPTrigger& trigger : IAPPackageAsset::Ins().triggers) {
        // The lists keep pointers to these entries, which hold because a deque does not move its
        // elements when it grows at the end.
        IAPTriggerData& data = triggerDatas_.emplace_back(trigger);
        for (const int actionId : trigger.actions) actionTriggerDatas_[actionId].push_back(&data);
    }
}

void IAPTriggerController::OnUserAction(const ActionData& action, std::int64_t) {
    for (IAPTriggerData* data : actionTriggerDatas_[action.id]) {
        ++data->progress;
        // With a frequency of 3 and 2 events a session, the third action arms it, three more after
        // firing arm it again, and then it stays quiet.
        if (data->Activable()) AddToActive(*data);
    }
}

void IAPTriggerController::OnEnterLocation(int locationId) {
    // Walks a copy, because firing removes the trigger from the location's list.
    for (IAPTriggerData* data : Triggers(GetActives(locationId))) {
        if (!SatifyUserTargeted(*data)) continue;
        const IAPTrigger& trigger = data->Trigger();
        const bool targeted = trigger.userTargeted && !trigger.targetedContents.empty();
        const std::vector<IAPPackageId> candidates =
            targeted ? FindPackageIdsByUserTargeted(trigger.targetedContents) : trigger.nonTargetedPackageIds;
        if (!candidates.empty()) Fire(*data, ListExt::Random(candidates));
    }
}

void IAPTriggerController::Fire(IAPTriggerData& data, const IAPPackageId& packageId) {
    // A copy again, since a listener may register or leave while it is told, and the handle is
    // tested in case one is gone.
    for (const Handle<IAPTriggerListener>& listener : std::vector(listeners_)) {
        if (listener) listener->OnIAPTrigger(packageId);
    }
    data.progress = 0;
    ++data.eventCount;
    RemoveFromActive(data);
}

void IAPTriggerController::AddToActive(IAPTriggerData& data) {
    Triggers& armed = GetActives(data.Trigger().locationId);
    if (std::ranges::count(armed, &data) == 0) armed.push_back(&data);
}

bool IAPTriggerController::SatifyUserTargeted(const IAPTriggerData& data) {
    const IAPTrigger& trigger = data.Trigger();
    if (trigger.triggerType == TriggerType::AllConditionsMatched) {
        return std::ranges::all_of(trigger.conditions, IsSatify);
    }
    // Without conditions the trigger passes, which needs its own test because `any_of` is false
    // for an empty list.
    return trigger.conditions.empty() || std::ranges::any_of(trigger.conditions, IsSatify);
}

bool IAPTriggerController::IsSatify(const IAPTriggerCondition& condition) {
    if (condition.scope == IAPTriggerCondition::Scope::UserStat) return StatHolds(condition);
    const Currency* currency = UserCurrency::Get(condition.contentId);
    // Fractions are cut off before comparing, so 9.8 counts as 9.
    return condition.Compare(currency ? TruncateToInt(currency->Value()) : 0);
}

std::vector<IAPPackageId> IAPTriggerController::FindPackageIdsByUserTargeted(
    const std::vector<IAPTriggerTargetedContent>& contents) {
    for (const IAPTriggerTargetedContent& content : contents) {
        // A content without stats fits everyone, so those listed after it are not reached.
        if (std::ranges::all_of(content.userStats, StatHolds)) return content.contents;
    }
    return {};
}

void IAPTriggerController::RegisterListener(IAPTriggerListener& listener) {
    if (std::ranges::count(listeners_, Handle(listener)) == 0) listeners_.emplace_back(listener);
}

}  // namespace pelora
