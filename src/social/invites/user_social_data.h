#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"
#include "userdata/remote/remotable_user_data.h"

namespace pelora {

/// The player's invite link, how many friends have joined through it, and which reward tiers were claimed for them.
/// The boot gives it no cloud updater, so it stays on the device.
class UserSocialData : public RemotableUserData<FirestoreUserData> {
public:
    static UserSocialData& Ins() { return LocalData::Get<UserSocialData>(); }

    static const std::string& InviteLink() { return Ins().inviteLink_; }
    static void SetInviteLink(std::string link);
    static int InviteCount() { return Ins().inviteCount_; }
    static void SetInviteCount(int count);
    /// Whether the friend is in the count. A friend may open the link on every launch, and counts once.
    bool HasCounted(std::string_view friendId) const;
    /// Adds the friends to the count.
    void Count(std::vector<std::string> friends);

    /// A tier is known by the count that it requires.
    bool CanClaimInviteReward(int inviteRequire) const;
    void AddClaimedInviteRewards(int inviteRequire);

    void Fields(FieldList& f) override;
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& remoteData) override;
    void OnRemoteDataCreated(FirestoreUserData& remoteData) override;

    /// Raised whenever the link is set, also to what it was.
    Event<> OnInviteLinkUpdated;
    Event<> OnInviteCountUpdated;

private:
    void WriteLink(FirestoreUserData* remoteData) const;
    void WriteCount(FirestoreUserData* remoteData) const;

    std::string inviteLink_;
    int inviteCount_ = 0;
    std::vector<int> inviteRewardIds_;
    /// The friends in `inviteCount_` since they were first told apart. Those counted before are in the count alone.
    std::vector<std::string> countedFriends_;
};

}  // namespace pelora
