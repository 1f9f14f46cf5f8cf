#pragma once

#include <vector>

#include "progression/tracks/stat_progress_group.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"

namespace pelora {

/// The player's state of every configured track. It watches no stat: the hub tells it which steps have been reached.
///
/// A track is observed under its id. An unknown track and a null step are passed over.
class UserProgress : public RemotableUserData<FirestoreUserData> {
public:
    static UserProgress& Ins() { return LocalData::Get<UserProgress>(); }

    StatProgressGroup* FindGroup(int groupId) { return FindValue(groups_, groupId); }

    /// Makes a step claimable on the sides that the player has.
    void UnlockProgress(int groupId, const ProgressDetail* step);
    /// Makes steps claimable on one side, if the player has it.
    void UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& steps, bool premium);
    void ClaimReward(int groupId, const ProgressDetail* step, bool premium);
    /// Answers whether the premium side was locked until now.
    bool UnlockPremium(int groupId);
    /// The cloud keeps the premium side as it was.
    StatProgressGroup* ResetGroup(int groupId);

    void DirtyAndNotify(int groupId);

    void Fields(FieldList& f) override { f("groups", groups_); }
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    Event<StatProgressGroup&> onPremiumUnlocked;
    /// With true for the premium side.
    Event<StatProgressGroup&, bool> onClaimed;
    Event<StatProgressGroup&> onUnlocked;
    Event<StatProgressGroup&> onReset;

private:
    void AttachCloudWriters();
    /// Null until the document is open, and while it has no record of the track.
    remotedata::RemoteProgressGroup* RemoteGroup(int groupId) const;
    void WriteSide(const StatProgressGroup& group, bool premium) const;
    void WriteOwnedSides(const StatProgressGroup& group) const;
    void WritePremium(const StatProgressGroup& group) const;
    static void Merge(StatProgressGroup& group, const remotedata::RemoteProgressGroup& record);

    OrderedMap<int, StatProgressGroup> groups_;
};

}  // namespace pelora
