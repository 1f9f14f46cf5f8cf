// The offers' part of the player's cloud document.

#include "progression/cloud_map.h"
#include "progression/offers/user_store.h"

namespace pelora {

using remotedata::Filled;
using remotedata::RemoteInStorePackage;
using remotedata::RemoteStore;

namespace {

// Ties the stores' field name to the document's member, so that the functions below share one path
// for finding and writing entries.
constexpr CloudMap<RemoteStore> kStores{"Stores", &FirestoreUserData::Stores};
constexpr char kTotalPurchase[] = "TotalPurchase";

RemoteInStorePackage RemotePackageOf(const InStorePackage& package) {
    return {.Id = package.detailId,
            .Active = package.Active(),
            .Quantity = package.Quantity(),
            .PurchaseCount = package.PurchaseCount(),
            .PromotionEndTime = package.PromotionEndTime()};
}

}  // namespace

// Builds the entry from the packages held now, so those that a draw has removed are not in it. The
// package map is created in place and is therefore present, though empty, for a group that holds
// none.
RemoteStore UserStore::ToRemote(const InStorePackageGroup& group) {
    RemoteStore entry{.Id = group.id,
                      .LayerId = group.layerId,
                      .NextRefreshTime = group.refreshTime.LocalTime(),
                      .Packages{std::in_place}};
    for (const InStorePackagePtr& package : FindByGroup(group.id)) {
        Filled(entry.Packages)[package->detailId] = RemotePackageOf(*package);
    }
    return entry;
}

void UserStore::WriteGroup(InStorePackageGroup& group) {
    kStores.Write(RemoteData(), ToRemote(group));
}

void UserStore::WritePackage(InStorePackage& package) {
    FirestoreUserData* document = RemoteData();
    if (!document) return;
    // A package can only be written into an entry that exists. For a group without one, just the
    // purchase total below goes out.
    if (RemoteStore* entry = kStores.Find(document, package.GroupId())) {
        // The assignment inside the call updates the local document and hands the same value to
        // the request, so the two agree.
        document->AddRequest(kStores.PathOf(package.GroupId()) + ".Packages", package.detailId,
                             Filled(entry->Packages)[package.detailId] = RemotePackageOf(package));
    }
    document->AddRequest(kTotalPurchase, document->TotalPurchase = totalBuy_);
}

void UserStore::CorrectSyncStores() {
    for (const auto& [groupId, group] : groups) {
        // Looks only for a missing entry; one that exists is left alone, even if its values
        // differ.
        if (group->Detail()->sync && !kStores.Find(RemoteData(), groupId)) WriteGroup(*group);
    }
}

void UserStore::OnRemoteDataCreated(FirestoreUserData& document) {
    // Starts a new map, which is filled with the synced groups before the document is written.
    auto& entries = document.Stores.emplace();
    for (const auto& [groupId, group] : groups) {
        if (group->Detail()->sync) entries[groupId] = ToRemote(*group);
    }
    kStores.WriteAll(document);
    document.AddRequest(kTotalPurchase, document.TotalPurchase = totalBuy_);
}

void UserStore::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without stores has nothing to take over, so the local state is written up
    // instead.
    if (!document.Stores) return OnRemoteDataCreated(document);

    // From here on the cloud's values replace the local ones.
    totalBuy_ = document.TotalPurchase;
    for (const auto& [key, entry] : *document.Stores) {
        const IAPPackageGroup* detail = FindGroupDetail(entry.Id);
        // An entry whose group is no longer defined is skipped.
        if (!detail) continue;
        GetOrCreateGroup(*detail)->refreshTime.SetLocalTime(entry.NextRefreshTime.ToLocal());
        // The refresh time has been taken over by now, even when the entry has no packages.
        if (!entry.Packages) continue;
        for (const auto& [packageKey, package] : *entry.Packages) MergePackage(package);
    }
}

// Takes a package over only if it is still defined and its group is held. A package that is not
// held yet is created first, and then the cloud's values overwrite what its constructor set. They
// are assigned directly rather than through `Activate`, so a running promotion keeps its end
// instead of starting afresh.
void UserStore::MergePackage(const RemoteInStorePackage& entry) {
    const IAPPackage* detail = FindDetail(entry.Id);
    if (!detail || !FindGroup(detail->groupId)) return;
    if (!Contains(entry.Id)) Add(CreateNew(*detail));
    InStorePackage& package = *Find(entry.Id);
    package.active_ = entry.Active;
    package.quantity_ = entry.Quantity;
    package.purchaseCount_ = entry.PurchaseCount;
    package.promotionEndTime_ = entry.PromotionEndTime.ToLocal();
}

}  // namespace pelora
