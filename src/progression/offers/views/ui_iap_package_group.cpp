#include "progression/offers/views/ui_iap_package_group.h"

#include "definitions/audit/content_audit.h"
#include "foundation/helpers/list_ext.h"
#include "progression/group_scopes.h"
#include "progression/offers/user_store.h"

namespace pelora {
namespace {

int StatusKey(const Handle<UIIAPPackage>& card) {
    const InStorePackage& package = *card->InStorePackage();
    return package.Detail()->free ? 0 : package.OutStock() ? -1 : 1;
}

void ShowNextDraw(Node& node, UICountDownTime* countdown, int groupId) {
    const InStorePackageGroupPtr group = UserStore::Ins().FindGroup(groupId);
    const bool rotates = group && group->Refreshable();
    node.SetActive(rotates);
    if (rotates && countdown) countdown->StartWithDuration(group->LastSeconds());
}

}  // namespace

Template UIIAPPackageGroup::UIPackageContainer::OwnPrefab(const InStorePackagePtr& package) const {
    const Template* own = package->Detail()->customPrefab.Find();
    return own ? *own : Template();
}

void UIIAPPackageGroup::OnEnable() {
    if (groupId != kNoId) UserStore::Ins().Subscribe(*this, {IdScope(groupId)});
}

void UIIAPPackageGroup::OnDisable() {
    if (UserStore* store = LocalData::Find<UserStore>()) store->Unsubscribe(*this);
}

void UIIAPPackageGroup::OnNotify(IObservable&, const Scopes&) {
    container.SetList(GetNode(), UserStore::Ins().FindActiveInGroup(groupId));
    if (statusSort) SortCards();
    OnPostUpdatePackages();
    if (refreshTime) ShowNextDraw(refreshTime->GetNode(), refreshTime.Get(), groupId);
}

void UIIAPPackageGroup::SortCards() const {
    auto bound = ListExt::SubList(container.UIList, 0, std::ssize(container.List()));
    ListExt::SortDesc(bound, StatusKey);
    for (const Handle<UIIAPPackage>& card : bound) card->GetNode().SetAsLastSibling();
}

void UIIAPPackageGroupRefreshTime::OnFirstFrame() {
    if (!refreshTime) refreshTime = GetNode().FindInChildren<UICountDownTime>(Search::All);
    if (groupId != kNoId) UserStore::Ins().Subscribe(*this, {IdScope(groupId)});
}

void UIIAPPackageGroupRefreshTime::OnNotify(IObservable&, const Scopes&) {
    ShowNextDraw(GetNode(), refreshTime.Get(), groupId);
}

void AuditOfferCountdowns(ContentAudit& audit) {
    audit.Layouts([&](Node& built) {
        for (UIIAPPackageGroupRefreshTime* next : built.FindAllInChildren<UIIAPPackageGroupRefreshTime>(Search::All)) {
            audit.Expect(next->refreshTime || next->GetNode().FindInChildren<UICountDownTime>(Search::All),
                         "the next draw of group {} has no countdown to be shown in", next->groupId);
        }
    });
}

}  // namespace pelora
