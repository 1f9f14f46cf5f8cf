/*
 * Shows the active offers of a group as cards and counts down to its next draw. A notification
 * only says that something changed: each one makes the list or the countdown read the group anew
 * from UserStore. With statusSort, the offers are arranged before the container takes them and the
 * cards are put in order afterwards, since a replaced card lands at the end.
 */
#include "progression/offers/views/ui_iap_package_group.h"

#include "definitions/audit/content_audit.h"
#include "foundation/helpers/list_ext.h"
#include "progression/group_scopes.h"
#include "progression/offers/user_store.h"

namespace pelora {
namespace {

// For a descending sort: 1 for a paid offer in stock, 0 for a free one, -1 for a paid one that is
// sold out.
int StatusKey(const InStorePackagePtr& package) {
    return package->Detail()->free ? 0 : package->OutStock() ? -1 : 1;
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
    // Forgetting the rows makes the next arrangement go by status alone.
    rows_.clear();
    if (groupId != kNoId) UserStore::Ins().Subscribe(*this, {IdScope(groupId)});
}

void UIIAPPackageGroup::OnDisable() {
    if (UserStore* store = LocalData::Find<UserStore>()) store->Unsubscribe(*this);
}

void UIIAPPackageGroup::OnNotify(IObservable&, const Scopes&) {
    auto packages = UserStore::Ins().FindActiveInGroup(groupId);
    if (statusSort) ArrangeAsOpened(packages);
    container.SetList(GetNode(), packages);
    if (statusSort) OrderCards();
    OnPostUpdatePackages();
    if (refreshTime) ShowNextDraw(refreshTime->GetNode(), refreshTime.Get(), groupId);
}

// Offers that a new draw brings go below those already listed.
void UIIAPPackageGroup::ArrangeAsOpened(std::vector<InStorePackagePtr>& packages) {
    ListExt::SortDesc(packages, StatusKey);
    const auto row = [this](const InStorePackagePtr& package) {
        return std::ranges::find(rows_, package->detailId) - rows_.begin();
    };
    // An id missing from rows_ gets the size of rows_ as its row, and so sorts last. With rows_
    // {7, 3}, offers 3, 9 and 7 get rows 1, 2 and 0 and are listed as 7, 3, 9. With rows_ empty
    // they all get 0, and the stable sort keeps the order by status.
    std::ranges::stable_sort(packages, {}, row);
    rows_.clear();
    for (const InStorePackagePtr& package : packages) rows_.push_back(package->detailId);
}

// A card that its offer's own template replaced was added at the end.
void UIIAPPackageGroup::OrderCards() const {
    for (const Handle<UIIAPPackage>& card : ListExt::SubList(container.UIList, 0, std::ssize(container.List()))) {
        card->GetNode().SetAsLastSibling();
    }
}

void UIIAPPackageGroupRefreshTime::OnFirstFrame() {
    if (!refreshTime) refreshTime = GetNode().FindInChildren<UICountDownTime>(Search::All);
    // Subscribes here and not on enabling, because ShowNextDraw may switch this very node off, and
    // it takes a later notification to switch it on again.
    if (groupId != kNoId) UserStore::Ins().Subscribe(*this, {IdScope(groupId)});
}

void UIIAPPackageGroupRefreshTime::OnNotify(IObservable&, const Scopes&) {
    ShowNextDraw(GetNode(), refreshTime.Get(), groupId);
}

void AuditOfferCountdowns(ContentAudit& audit) {
    audit.Layouts([&](Node& built) {
        for (UIIAPPackageGroupRefreshTime* next : built.FindAllInChildren<UIIAPPackageGroupRefreshTime>(Search::All)) {
            // Accepts the same two sources that OnFirstFrame uses, so the two must change
            // together.
            audit.Expect(next->refreshTime || next->GetNode().FindInChildren<UICountDownTime>(Search::All),
                         "the next draw of group {} has no countdown to be shown in", next->groupId);
        }
    });
}

}  // namespace pelora
