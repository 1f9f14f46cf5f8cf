#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/rewards/consumed_rewards.h"
#include "definitions/rewards/reward_asset.h"
#include "engine/core/world.h"
#include "engine/routines/task.h"

namespace pelora {

/// One entry of an inviter's list: a player who opened the game through their link.
struct RemoteInviteData {
    std::string InvitedId;
    /// The id of its document, and not a field of it.
    std::string Id;
};

struct InviteRewardData {
    int rewardId = 0;
    int amount = 0;

    void Fields(FieldList& f) {
        f("rewardId", rewardId);
        f("amount", amount);
    }
};

/// Inviting friends. The player shares a link that carries their id; a friend's game that is opened through it adds
/// a record to the player's list in the cloud; the player's next boot counts the records and offers the reward reached.
class GameSocial : public PerWorld<GameSocial> {
public:
    static constexpr char inviteBy[] = "inviteby";
    static constexpr char InviteRewardsCollection[] = "Invite-Rewards";

    static Task<std::string> GetOrCreateInviteLink();

    /// Each is done when the share sheet reports back, whatever it reports.
    static Task<> Share(std::string content, std::string url);
    static Task<> ShareViaMessenger(std::string content, std::string url);
    static bool HasMessenger();

    /// The friend's side and the inviter's, each once a boot. Neither fails, and neither need be awaited.
    static Task<> CheckInvitedByInviteLink();
    static Task<> CheckRewardByInviteLink();

    /// Empty when the list cannot be read.
    static Task<std::vector<RemoteInviteData>> GetRemoteInviteRewards();
    /// Deletes the records that the last check read, and says whether they are gone.
    static Task<bool> ClearRemoteInviteRewards();

    /// Grants the tier on offer. None when there is none, or it has been claimed.
    static std::optional<ConsumedRewards> ClaimInviteReward();

    /// The tier on offer, or null. Claiming it does not take it away.
    static const pelora::InviteReward* InviteReward() { return Ins().inviteReward_; }
    static const std::vector<RemoteInviteData>& RemoteInviteRewards() { return Ins().remoteInviteRewards_; }
    static int InviteCount();

private:
    const pelora::InviteReward* inviteReward_ = nullptr;
    std::vector<RemoteInviteData> remoteInviteRewards_;
};

}  // namespace pelora
