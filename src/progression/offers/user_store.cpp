/*
 * Activates packages, counts purchases and redraws the rotating groups whose time has come. A
 * redraw keeps a fixed order: take the layer, drop the old packages, add the new selection,
 * announce the draw, then move the refresh time on and announce the group again. Changes leave by
 * two ways: scopes tell the observers, and the two events feed the cloud writers that `OnLoad`
 * attaches when remote data is stored.
 */
#include "progression/offers/user_store.h"

#include <algorithm>

#include "definitions/settings/global_config.h"
#include "progression/group_refresh.h"
#include "progression/group_scopes.h"

namespace pelora {

void UserStore::Fields(FieldList& f) {
    BaseUserDataGroup::Fields(f);
    f("totalBuy", totalBuy_);
}

void UserStore::OnLoad() {
    BaseUserDataGroup::OnLoad();
    if (!GlobalConfig::Ins().StoreRemoteData()) return;
    onGroupRefreshed.Add(this, &UserStore::WriteGroup);
    onPackageUpdated.Add(this, &UserStore::WritePackage);
}

UserStore::DataList UserStore::FindActiveInGroup(int groupId) {
    return FindGroup(groupId) ? FindByGroup(groupId, &InStorePackage::Active) : DataList();
}

bool UserStore::HaveFreePackage(int groupId) {
    return std::ranges::any_of(FindActiveInGroup(groupId), [](const InStorePackagePtr& package) {
        return package->Available() && package->Detail()->free;
    });
}

InStorePackagePtr UserStore::FindAndActive(int packageId) {
    const InStorePackagePtr package = Find(packageId);
    // Only the call that really activates the package marks the data dirty and tells others; a
    // repeated call just returns the package.
    if (package && package->Activate()) {
        DirtyAndNotify({IdScope(packageId)});
        onPackageUpdated(*package);
    }
    return package;
}

// Both counters move before anyone is told, so the cloud write behind `onPackageUpdated` carries
// the new stock and the new total together.
void UserStore::UpdateBuyPackage(InStorePackage& package) {
    ++totalBuy_;
    package.UpdateBuy();
    Notify({IdScope(package.detailId), IdScope(package.GroupId())});
    onPackageUpdated(package);
    Save();
}

void UserStore::UpdateLogin() {
    for (const IAPPackageGroup* detail : GroupDetails()) {
        if (!detail->refreshConfig.enabled) continue;
        if (const InStorePackageGroupPtr held = FindGroup(detail->id)) {
            // Only for the sake of the countdowns: a group that is due waits for the next new day.
            GroupRefresh::IsDue(held->refreshTime, detail->refreshConfig.period, *this);
            // Without a limit a draw takes the whole group, so a package that is not held yet can
            // join at once. In a limited group it may simply not have been drawn.
            if (detail->refreshConfig.limit.type == LimitType::Unlimit) AddMissingPackages(detail->id);
        } else {
            RefreshGroupAsync(GetOrCreateGroup(*detail));
        }
    }
}

void UserStore::UpdateNewDayLogin() {
    for (const IAPPackageGroup* detail : GroupDetails()) {
        if (detail->refreshConfig.enabled) RefreshGroupAsync(GetOrCreateGroup(*detail));
    }
}

void UserStore::AddMissingPackages(int groupId) {
    for (const IAPPackage* detail : FindDetailsByGroup(groupId)) {
        // A package that is held keeps its record, and with it its stock and purchase count.
        if (Contains(detail->id)) continue;
        const InStorePackagePtr package = CreateNew(*detail);
        Add(package);
        dirty = true;
        onPackageUpdated(*package);
    }
}

// The group is passed as a shared pointer so that the coroutine keeps it alive while it is
// suspended.
Task<> UserStore::RefreshGroupAsync(InStorePackageGroupPtr group) {
    if (co_await GroupRefresh::IsDue(group->refreshTime, group->Detail()->refreshConfig.period, *this)) {
        RefreshGroup(*group);
        UpdateRefreshTimeAndNotify(group);
    } else {
        Notify({IdScope(group->id)});
    }
}

void UserStore::RefreshGroup(InStorePackageGroup& group) {
    // Has to come before the packages are created: one that is active on load settles its rewards
    // in its constructor, from the bundles of this layer.
    group.UpdateLayer();
    RemoveByGroup(group.id);
    std::vector<const IAPPackage*> selection = FindDetailsByGroup(group.id);
    const LimitConfig& limit = group.Detail()->refreshConfig.limit;
    // Only `ByAmount` narrows the selection; with another limit type the group gets all of its
    // packages.
    if (limit.type == LimitType::ByAmount) selection = GroupRefresh::Draw(std::move(selection), limit.value);
    for (const IAPPackage* detail : selection) Add(CreateNew(*detail));
}

Task<> UserStore::UpdateRefreshTimeAndNotify(InStorePackageGroupPtr group) {
    DirtyAndNotifyRefreshGroup(*group);
    co_await GroupRefresh::MoveOn(group->refreshTime, group->Detail()->refreshConfig.period);
    // The record written so far holds the time that fell due, and the next start would take that back.
    WriteGroup(*group);
    DirtyAndNotify({IdScope(group->id)});
}

void UserStore::DirtyAndNotifyRefreshGroup(InStorePackageGroup& group) {
    DirtyAndNotify({IdScope(group.id), RefreshScope(group.id)});
    onGroupRefreshed(group);
}

}  // namespace pelora
