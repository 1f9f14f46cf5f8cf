/*
 * Reads an achievement's progress and its requirement straight from the player's stats, and keeps
 * three flags of its own. Changes of the flags that go through the setters, and all subscriptions,
 * pass through the `UserAchievement` store under the detail's id.
 */
#include "progression/achievements/achievement.h"

#include "progression/achievements/user_achievement.h"
#include "progression/group_scopes.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void Achievement::Fields(FieldList& f) {
    DataObject::Fields(f);
    f("active", active_);
    f("hide", hide_);
    f("claimed", claimed_);
}

bool Achievement::Satify(const StatRequireDetail& require) {
    return require.Satify(UserData::Stat(require.statId).AsInt());
}

int Achievement::Progress() const {
    return UserData::Stat(Require().statId).AsInt();
}

void Achievement::SetActive(bool active) {
    active_ = active;
    Notify();
}

void Achievement::SetClaimed(bool claimed) {
    claimed_ = claimed;
    Notify();
}

void Achievement::Notify() const {
    UserAchievement::Ins().Notify({IdScope(detailId)});
}

void Achievement::Subscibe(IObserver& observer) const {
    UserAchievement::Ins().Subscribe(observer, {IdScope(detailId)});
}

void Achievement::Unsubcribe(IObserver& observer) const {
    // Looks the store up instead of asking for it through `Ins`, so with no store held there is
    // nothing to leave.
    if (UserAchievement* store = LocalData::Find<UserAchievement>()) store->Unsubscribe(observer);
}

}  // namespace pelora
