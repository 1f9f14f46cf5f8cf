/*
 * Keeps the player's invite state and copies the link and the count into the remote record. The
 * setters raise events, and OnLoad ties those events to the Write methods when remote storage is
 * configured; claimed tiers go to the record directly.
 */
#include "social/invites/user_social_data.h"

#include <algorithm>

#include "definitions/settings/global_config.h"

namespace pelora {

void UserSocialData::SetInviteLink(std::string link) {
    UserSocialData& self = Ins();
    self.inviteLink_ = std::move(link);
    self.dirty = true;
    self.OnInviteLinkUpdated();
}

void UserSocialData::SetInviteCount(int count) {
    UserSocialData& self = Ins();
    if (self.inviteCount_ == count) return;
    self.inviteCount_ = count;
    self.OnInviteCountUpdated();
    self.DirtyAndNotify();
}

bool UserSocialData::HasCounted(std::string_view friendId) const {
    return std::ranges::find(countedFriends_, friendId) != countedFriends_.end();
}

void UserSocialData::Count(std::vector<std::string> friends) {
    // Only friends already in the count are removed, so the caller must pass each id once, as
    // NewFriends does. With a count of 5 and A counted, passing A and B makes it 6.
    std::erase_if(friends, [this](const std::string& friendId) { return HasCounted(friendId); });
    if (friends.empty()) return;
    countedFriends_.insert(countedFriends_.end(), friends.begin(), friends.end());
    dirty = true;
    SetInviteCount(inviteCount_ + static_cast<int>(friends.size()));
}

// Says only that the tier is unclaimed; whether enough friends have joined is for the caller to
// check.
bool UserSocialData::CanClaimInviteReward(int inviteRequire) const {
    return std::ranges::count(inviteRewardIds_, inviteRequire) == 0;
}

void UserSocialData::AddClaimedInviteRewards(int inviteRequire) {
    if (!CanClaimInviteReward(inviteRequire)) return;
    inviteRewardIds_.push_back(inviteRequire);
    DirtyAndNotify();
    if (FirestoreUserData* remoteData = RemoteData()) remoteData->AddRequest("InviteRewardIds", inviteRewardIds_);
}

void UserSocialData::Fields(FieldList& f) {
    f("inviteLink", inviteLink_);
    f("inviteCount", inviteCount_);
    f("InviteRewardIds", inviteRewardIds_);
    f("countedFriends", countedFriends_);
}

void UserSocialData::OnLoad() {
    if (!GlobalConfig::Ins().StoreRemoteData()) return;
    // RemoteData() is asked at each event and not once here, so a record that appears later is
    // still written.
    OnInviteLinkUpdated.Add(*this, [this] { WriteLink(RemoteData()); });
    OnInviteCountUpdated.Add(*this, [this] { WriteCount(RemoteData()); });
}

void UserSocialData::OnRemoteDataSync(FirestoreUserData& remoteData) {
    // Assigned directly, so no event fires to write the same values back to the record they came
    // from.
    inviteLink_ = remoteData.InviteLink.value_or("");
    inviteCount_ = remoteData.InviteCount;
    dirty = true;
}

void UserSocialData::OnRemoteDataCreated(FirestoreUserData& remoteData) {
    WriteLink(&remoteData);
    WriteCount(&remoteData);
}

void UserSocialData::WriteLink(FirestoreUserData* remoteData) const {
    if (!remoteData) return;
    remoteData->InviteLink = inviteLink_;
    remoteData->AddRequest("InviteLink", inviteLink_);
}

void UserSocialData::WriteCount(FirestoreUserData* remoteData) const {
    if (!remoteData) return;
    remoteData->InviteCount = inviteCount_;
    remoteData->AddRequest("InviteCount", inviteCount_);
}

}  // namespace pelora
