#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "progression/offers/in_store_package.h"
#include "userdata/base_user_data_group.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"
#include "userdata/remote/remotable_user_data.h"

namespace pelora {

/// The store's offers as they stand for this player, and the count of all purchases. A group without rotation holds
/// all of its packages from the start; a rotating one draws a fresh selection at the first new day after it falls due.
///
/// A package is observed under its id, a group under its id, and a group's draws also under `RefreshScope` of that id.
class UserStore
    : public AssetUserDataGroup<IAPPackageAsset, RemotableUserDataGroup<FirestoreUserData, InStorePackage, IAPPackage,
                                                                        InStorePackageGroup, IAPPackageGroup>> {
public:
    static UserStore& Ins() { return LocalData::Get<UserStore>(); }

    int TotalBuy() const { return totalBuy_; }

    /// Empty for a group that is not held.
    DataList FindActiveInGroup(int groupId);
    bool HaveFreePackage(int groupId);
    /// Null when the package is not held.
    InStorePackagePtr FindAndActive(int packageId);
    /// Counts a purchase, and saves at once.
    void UpdateBuyPackage(InStorePackage& package);

    /// Whether the store's transaction has been granted, in a write that noted it.
    bool Granted(const std::string& transactionId) const { return std::ranges::count(granted_, transactionId) > 0; }
    /// Within the write of the grant.
    void NoteGranted(const std::string& transactionId);
    /// Finishes the transaction with the store once the grant has been written; until then it stays unfinished, to be
    /// delivered again at the next start. After it, the note is no longer needed.
    Task<> FinishOnceKept(std::string transactionId);
    /// Forgets the notes of the transactions that the store no longer holds.
    void ForgetFinished(const std::set<std::string>& unfinished);

    /// On a day that has had its login: draws the rotating groups that are missing, and brings the others up to date.
    void UpdateLogin();
    /// Draws the rotating groups that are due.
    void UpdateNewDayLogin();
    /// Writes the synced groups that the cloud document lacks.
    void CorrectSyncStores();

    /// Draws the group if it is due.
    Task<> RefreshGroupAsync(InStorePackageGroupPtr group);
    /// Replaces the group's packages. Their stock, purchases and promotions go with them.
    void RefreshGroup(InStorePackageGroup& group);
    Task<> UpdateRefreshTimeAndNotify(InStorePackageGroupPtr group);
    void DirtyAndNotifyRefreshGroup(InStorePackageGroup& group);

    void Fields(FieldList& f) override;
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    Event<InStorePackageGroup&> onGroupRefreshed;
    /// A package has been added, activated or bought.
    Event<InStorePackage&> onPackageUpdated;

protected:
    bool AutoCreateNewGroup(const IAPPackageGroup& group) override { return !group.refreshConfig.enabled; }

private:
    void AddMissingPackages(int groupId);

    remotedata::RemoteStore ToRemote(const InStorePackageGroup& group);
    void WriteGroup(InStorePackageGroup& group);
    void WritePackage(InStorePackage& package);
    void MergePackage(const remotedata::RemoteInStorePackage& entry);

    int totalBuy_ = 0;
    /// The store's transactions that have been granted, until the store has finished them.
    std::vector<std::string> granted_;
};

}  // namespace pelora
