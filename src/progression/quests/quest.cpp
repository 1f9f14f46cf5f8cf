/*
 * Answers what a quest asks for and pays by reading its configured detail; only the progress and
 * the claimed flag are saved for it here. Observing and notifying go through `UserQuest` under the
 * detail's id, so a subscription is not tied to one quest object.
 */
#include "progression/quests/quest.h"

#include "progression/group_scopes.h"
#include "progression/quests/user_quest.h"

namespace pelora {

void Quest::ProgressValue::Fields(FieldList& f) {
    f("value", value);
    f("lastValue", lastValue);
}

void Quest::Fields(FieldList& f) {
    DataObject::Fields(f);
    f("progress", progress_);
    f("claimed", claimed_);
}

QuestGroupPtr Quest::QuestGroup() const {
    return UserQuest::Ins().FindGroup(GroupId());
}

const RewardDetail* Quest::Reward() const {
    const QuestGroupPtr group = QuestGroup();
    return group ? &group->GetReward(*this) : nullptr;
}

// The multi-action requirement takes precedence over a stat, and a stat over the single action.
std::int64_t Quest::RequireValue() const {
    if (IsUseMultiRequires()) return ActionRequires().count;
    return FollowsStat() ? StatRequire().value : ActionRequire().count;
}

bool Quest::ContainsAction(int actionId) const {
    if (IsUseMultiRequires()) return FindById(ActionRequires().actions, actionId) != nullptr;
    return ActionRequire().action.id == actionId;
}

bool Quest::Accepts(const ActionData& action) const {
    return IsUseMultiRequires() ? ActionRequires().Satify(action) : ActionRequire().Satify(action);
}

// With progress 5, a value of 8 gives 8 with a `lastValue` of 5, while a value of 4 changes
// neither field.
void Quest::UpdateProgress(std::int64_t value) {
    if (value > progress_.value) progress_ = {value, progress_.value};
}

void Quest::SetClaimed(bool claimed) {
    claimed_ = claimed;
    Notify();
}

void Quest::Notify() const {
    UserQuest::Ins().Notify({IdScope(detailId)});
}

void Quest::Subscibe(IObserver& observer) const {
    UserQuest::Ins().Subscribe(observer, {IdScope(detailId)});
}

void Quest::Unsubcribe(IObserver& observer) const {
    if (UserQuest* store = LocalData::Find<UserQuest>()) store->Unsubscribe(observer);
}

}  // namespace pelora
